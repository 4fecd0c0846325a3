#pragma once

namespace engine {
class Json;
}

namespace game {

/// A room's limits for the camera rig, in degrees and world units.
struct CameraSettingsSO {
    float fieldOfViewMax = 20;
    float fieldOfViewMin = 20;
    float followOffsetMin = 0;
    float followOffsetMax = 0;
    float followOffsetMinY = 0;
    float followOffsetMaxY = 0;
    float xMin = 0;
    float xMax = 0;
    float zMin = 0;
    float zMax = 0;
    float minRotation = 0;
    float maxRotation = 0;
    float rotationSpeed = 0;

    /// See docs/content/input.md. Throws ContentError.
    static CameraSettingsSO Read(const engine::Json& json);
};

} // namespace game
