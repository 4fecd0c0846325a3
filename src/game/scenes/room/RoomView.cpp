/*
 * Sets up how a room is seen: a steered rig with a camera following it, and the light. The rig
 * stands at the room's centre and carries the movement, while the camera is a separate child of
 * the root that refers to the rig as its target.
 */
#include "game/scenes/room/RoomView.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneLighting.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/camera/FollowCamera.h"

namespace game {

Entity& AddCamera(Entity& root, const engine::Json& camera, Vec3 center)
{
    constexpr float kDamping = 0.08F;
    Entity& rig = root.AddChild("CameraRig");
    rig.SetPosition(center);
    rig.SetEuler({0, camera["yaw"].As<float>(), 0});

    Entity& eye = root.AddChild("Camera");
    auto& lens = eye.Add<engine::Camera>();
    // Without the key the camera keeps its own default. The movement's target is copied from this
    // value below, so it has to be read first.
    lens.fieldOfView = camera.Get("fieldOfView", lens.fieldOfView);
    auto& follow = eye.Add<FollowCamera>();
    follow.target = rig;
    // "behind" is given as a positive distance and negated here: 10 becomes -10 along the z axis.
    follow.followOffset = {0, camera["above"].As<float>(), -camera["behind"].As<float>()};
    follow.damping = kDamping;

    auto& movement = rig.Add<CameraMovement>();
    movement.virtualCamera = follow;
    movement.cameraSettings = CameraSettingsSO::Read(camera["limits"]);
    movement.targetFieldOfView = lens.fieldOfView;
    return rig;
}

void AddLighting(Entity& root, const engine::Json& light, float groundHeight)
{
    engine::Lighting lighting;
    // Each value is passed as its own fallback, so a key missing from "light" leaves the engine's
    // default standing.
    const auto read = [&light](const char* key, auto& value) { value = light.Get(key, value); };
    read("sunDirection", lighting.sunDirection);
    read("sunColor", lighting.sunColor);
    read("sunIntensity", lighting.sunIntensity);
    read("skyColor", lighting.skyColor);
    read("groundColor", lighting.groundColor);
    read("ambientIntensity", lighting.ambientIntensity);
    read("background", lighting.background);
    lighting.groundHeight = groundHeight;
    root.AddChild("Lighting").Add<engine::SceneLighting>(lighting);
}

} // namespace game
