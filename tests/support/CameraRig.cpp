/*
 * Builds the least that camera tests need: an input manager, a rig that CameraMovement turns, and
 * a FollowCamera aimed at that rig. The input is made first, then BuildRig joins the other parts,
 * and last the pause is lifted.
 */
#include "support/CameraRig.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/foundation/camera/FollowCamera.h"

namespace support {
namespace {

using namespace game;

CameraMovement& BuildRig(Entity& parent)
{
    const engine::Scene::Wiring wiring;
    Entity& rig = parent.AddChild("rig");
    rig.SetEuler({0, CameraRig::kStartYaw, 0});
    Entity& camera = parent.AddChild("camera");
    camera.Add<engine::Camera>();
    auto& follow = camera.Add<FollowCamera>();
    follow.target = rig;
    // The rig's half turn carries this offset round to 0, 40, -60, from where the camera looks
    // along +z.
    follow.followOffset = {0, 40, 60};

    auto& movement = rig.Add<CameraMovement>();
    movement.virtualCamera = follow;
    // The start yaw of 180 leaves 40 degrees to turn either way.
    movement.cameraSettings = {.fieldOfViewMax = 30,
                               .fieldOfViewMin = 8,
                               .followOffsetMinY = 30,
                               .followOffsetMaxY = 45,
                               .xMin = -10,
                               .xMax = 10,
                               .zMin = -10,
                               .zMax = 10,
                               .minRotation = 140,
                               .maxRotation = 220};
    return movement;
}

} // namespace

CameraRig::CameraRig(Entity& parent) : input(parent.AddChild("input").Add<InputManager>()), movement(BuildRig(parent))
{
    input.gamePause = false;
}

} // namespace support
