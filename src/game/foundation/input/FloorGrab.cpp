#include "game/foundation/input/FloorGrab.h"

#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/camera/FollowCamera.h"

namespace game {
namespace {

constexpr float kRayLength = 300;

} // namespace

std::optional<Vec2> FloorGrab::Follow(Vec2 pointer)
{
    const Entity& rig = CameraMovement::Instance->entity();
    // Where the camera is headed rather than where it trails, so that the rig's own moves do not come back as more.
    const engine::View view = CameraMovement::Instance->virtualCamera->SettledView();
    const engine::Ray ray = view.RayThrough(pointer);
    if (!held) {
        const auto floor = engine::Physics::Get().Raycast(ray, kRayLength, Layers::kSurface);
        held = Held{floor ? floor->point.y : rig.Position().y, pointer, rig.Position()};
    }
    const engine::Ray before = view.RayThrough(held->pointer);
    // A ray that does not come down never meets the floor.
    if (ray.direction.y >= 0 || before.direction.y >= 0)
        return std::nullopt;
    // The view moves with the rig, so the floor under the pointer moves as far as the rig, the other way.
    const Vec3 moved = ray.AtHeight(held->height) - before.AtHeight(held->height);
    held->wanted -= Vec3(moved.x, 0, moved.z);
    held->pointer = pointer;
    const Vec3 left = held->wanted - rig.Position();
    return Vec2(left.x, left.z);
}

} // namespace game
