#include "game/foundation/assets/CameraSettingsSO.h"

#include "engine/core/Json.h"

#include <tuple>

namespace game {
namespace {

std::pair<float, float> ReadRange(const engine::Json& json)
{
    const auto range = json.As<engine::Vec2>();
    if (range.x > range.y)
        json.Fail("the lower limit must come first");
    return {range.x, range.y};
}

} // namespace

CameraSettingsSO CameraSettingsSO::Read(const engine::Json& json)
{
    CameraSettingsSO settings;
    std::tie(settings.fieldOfViewMin, settings.fieldOfViewMax) = ReadRange(json["fieldOfView"]);
    std::tie(settings.followOffsetMinY, settings.followOffsetMaxY) = ReadRange(json["height"]);
    std::tie(settings.xMin, settings.xMax) = ReadRange(json["x"]);
    std::tie(settings.zMin, settings.zMax) = ReadRange(json["z"]);
    std::tie(settings.minRotation, settings.maxRotation) = ReadRange(json["yaw"]);
    // The yaw reads back in [0, 360): a limit on the seam would throw the camera to the other one.
    if (settings.minRotation <= 0 || settings.maxRotation >= 360)
        json["yaw"].Fail("must lie inside (0, 360)");
    return settings;
}

} // namespace game
