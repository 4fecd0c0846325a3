#include "game/room/carry/PlacementCheck.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/room/Tags.h"
#include "game/room/carry/TrashCanUI.h"

#include <algorithm>

namespace game {

namespace {

using engine::Collider;
using engine::kUp;
using engine::Physics;
using engine::Solid;

/// The share of the footprint that must be over a surface.
constexpr float kFootprintShare = 0.8F;
/// Things may stand this far into each other, so that they can touch, and stand on rugs.
const Vec3 kGive{0.04F, 0.15F, 0.04F};
/// Only so much of a thing's height counts for the boundary: a tall one must not reach the floor above.
constexpr float kBoundaryHeight = 0.5F;

} // namespace

PlacementCheck::Verdict PlacementCheck::Judge(const Collider& body, Vec3 foot, bool hangs) const
{
    const Entity& thing = body.entity();
    Solid shape = body.WorldShape();
    shape.center += foot - thing.Position();
    const auto touchedBy = [&](const Solid& solid) {
        std::vector<Collider*> found = Physics::Get().Overlap(solid, Layers::kObstacles);
        std::erase_if(found, [&](const Collider* other) { return other->entity().IsWithin(thing); });
        return found;
    };

    const auto isCan = [](const Collider* other) { return other->entity().Find<TrashCanUI>() != nullptr; };
    if (constants.knowsTrash && thing.tag == Tags::kTrash && std::ranges::any_of(touchedBy(shape), isCan))
        return Verdict::IntoCan;

    const Solid base = Solid::Box(foot + kUp * kBoundaryHeight,
                                  {shape.halfExtents.x, kBoundaryHeight, shape.halfExtents.z}, shape.rotation);
    if (Physics::Get().Overlap(base, Layers::kBoundary).empty())
        return Verdict::Refused;

    const Collider* surface = SurfaceBelow(body, foot);
    if (!surface && !hangs)
        return Verdict::Refused;

    // A flat thing grows upward here, so that it still meets its like.
    const float bottom = foot.y + std::min(kGive.y, shape.halfExtents.y);
    const float top = std::max(shape.center.y + shape.halfExtents.y - kGive.x, bottom + kGive.x);
    shape.halfExtents = glm::max(shape.halfExtents - kGive, Vec3(kGive.x));
    shape.halfExtents.y = (top - bottom) / 2;
    shape.center.y = (top + bottom) / 2;
    // A carriable shelf is one box, boards and all; it is not in the way of what stands on them.
    const auto isInTheWay = [&](const Collider* other) {
        return !surface || other->entity().layer != Layers::kItem || &other->entity() != &surface->Owner();
    };
    return std::ranges::any_of(touchedBy(shape), isInTheWay) ? Verdict::Refused : Verdict::Allowed;
}

const Collider* PlacementCheck::SurfaceBelow(const Collider& body, Vec3 foot) const
{
    const Vec3 footprint = body.LocalShape().halfExtents * Vec3(kFootprintShare, 0, kFootprintShare);
    const Solid sole = Solid::Box(foot + kUp * kLift, footprint);
    for (const engine::Hit& hit : Physics::Get().Cast(sole, -kUp, constants.reach, Layers::kSurface))
        if (!hit.collider->entity().IsWithin(body.entity()))
            return hit.collider;
    return nullptr;
}

bool PlacementCheck::IsOnSurface(const Entity& thing)
{
    if (support && support->IsActiveAndEnabled() && thing.Position() == restPosition &&
        support->entity().Matrix() == supportPose)
        return true;
    support = nullptr;
    restPosition = thing.Position();
    for (Collider* surface :
         Physics::Get().Overlap(Solid::Sphere(restPosition, constants.restRadius), Layers::kSurface)) {
        if (surface->entity().IsWithin(thing))
            continue;
        support = surface;
        supportPose = surface->entity().Matrix();
        return true;
    }
    return false;
}

} // namespace game
