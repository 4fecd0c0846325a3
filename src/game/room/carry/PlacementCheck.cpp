#include "game/room/carry/PlacementCheck.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/room/Tags.h"
#include "game/room/carry/Footprint.h"
#include "game/room/carry/TrashCanUI.h"

#include <algorithm>

namespace game {

namespace {

using engine::Collider;
using engine::kUp;
using engine::Physics;
using engine::Solid;
using Verdict = PlacementCheck::Verdict;

/// The points of the sole that are tested lie no further apart than this: less than the narrowest gap between two
/// surfaces that should not hold a thing.
constexpr float kSoleSpacing = 0.1F;
/// A thing whose foot is this near a board's top stands on that board.
constexpr float kBoardReach = 0.1F;
/// A point this close to the edge of a surface or of the room is still on it.
constexpr float kEdge = 0.03F;

std::vector<Collider*> Others(std::vector<Collider*> found, const Entity& thing)
{
    std::erase_if(found, [&](const Collider* other) { return other->entity().IsWithin(thing); });
    return found;
}

/// Whether one of the boxes lies under or around the point, seen from above.
bool AnyHolds(const std::vector<const Collider*>& boxes, Vec3 point)
{
    return std::ranges::any_of(boxes, [&](const Collider* box) {
        return Footprint::OfBox(box->WorldShape()).DistanceTo({point.x, point.z}) <= kEdge;
    });
}

/// The surface nearest the point: the one under it, or else the one whose edge it has passed.
const Collider* Nearest(const std::vector<const Collider*>& surfaces, Vec2 point)
{
    return *std::ranges::min_element(surfaces, {}, [&](const Collider* surface) {
        return Footprint::OfBox(surface->WorldShape()).DistanceTo(point);
    });
}

/// What a thing held too high above it would come down on, which is what the player sees it refused over.
const Collider* GroundBelow(Vec3 middle, const Entity& thing)
{
    constexpr float kDepth = 30;
    for (const engine::Hit& hit :
         Physics::Get().RaycastAll({middle + kUp * PlacementCheck::kLift, -kUp}, kDepth, Layers::kSurface))
        if (!hit.collider->entity().IsWithin(thing))
            return hit.collider;
    return nullptr;
}

} // namespace

PlacementCheck::Judgement PlacementCheck::Judge(const Collider& body, Vec3 foot, bool hangs) const
{
    const Entity& thing = body.entity();
    Solid shape = body.WorldShape();
    shape.center += foot - thing.Position();

    const auto isCan = [](const Collider* other) { return other->entity().Find<TrashCanUI>() != nullptr; };
    if (constants.knowsTrash && thing.tag == Tags::kTrash &&
        std::ranges::any_of(Others(Physics::Get().Overlap(shape, Layers::kObstacles), thing), isCan))
        return {Verdict::IntoCan};

    const Footprint print = Footprint::Of(body, foot);
    const std::vector<Vec3> sole = print.SoleAt(foot.y, kSoleShare, kSoleSpacing);

    const Vec3 middle(print.Centre().x, foot.y, print.Centre().y);
    std::vector<const Collider*> room;
    for (const Collider* bounds : Physics::Get().Near({middle, middle}, Layers::kBoundary))
        if (const engine::Bounds box = bounds->WorldBounds(); box.min.y <= foot.y + kEdge && box.max.y >= foot.y)
            room.push_back(bounds);
    if (!AnyHolds(room, middle))
        return {Verdict::Refused};

    const std::vector<const Collider*> surfaces = SurfacesBelow(body, print.Centre(), foot.y);
    const auto isHeld = [&](Vec3 point) { return AnyHolds(surfaces, point); };
    if (!hangs && !surfaces.empty() && !std::ranges::all_of(sole, isHeld))
        return {Verdict::Refused, Nearest(surfaces, print.Centre())};
    if (const Collider* inTheWay = InTheWay(body, foot, surfaces))
        return {Verdict::Refused, inTheWay};
    if (surfaces.empty() && !hangs)
        return {Verdict::Refused, GroundBelow(middle, thing)};
    return {Verdict::Allowed};
}

const Collider* PlacementCheck::InTheWay(const Collider& body, Vec3 foot,
                                         const std::vector<const Collider*>& surfaces) const
{
    const Entity& thing = body.entity();
    const Footprint print = Footprint::Of(body, foot);
    Solid shape = body.WorldShape();
    shape.center += foot - thing.Position();
    // A flat thing grows upward here, so that it still meets its like.
    const float bottom = foot.y + std::min(kStepOver, shape.halfExtents.y);
    const float top = std::max(shape.center.y + shape.halfExtents.y - kTouch, bottom + kTouch);
    engine::Bounds around = shape.GetBounds();
    around.min.y = bottom;
    around.max.y = top;
    // A carriable shelf is one box, boards and all; it is not in the way of what stands on them.
    const auto holdsIt = [&](const Collider* other) {
        return other->entity().layer == Layers::kItem && std::ranges::any_of(surfaces, [&](const Collider* surface) {
                   return &other->entity() == &surface->Owner();
               });
    };
    // Nor is what stands on its own boards in its way: that stays where it is while the shelf is carried.
    const auto standsOnIt = [&](const Collider* other) {
        const engine::Bounds theirs = other->WorldBounds();
        const Vec3 offset = foot - thing.Position();
        return std::ranges::any_of(thing.FindAllInChildren<Collider>(), [&](const Collider* board) {
            const engine::Bounds top = board->WorldBounds();
            return board->entity().layer == Layers::kSurface &&
                   std::abs(theirs.min.y - top.max.y - offset.y) <= kBoardReach &&
                   Footprint::OfBox(board->WorldShape())
                           .DistanceTo(Footprint::Of(*other).Centre() - Vec2(offset.x, offset.z)) <= 0;
        });
    };
    const Collider* deepest = nullptr;
    float depth = kTouch;
    for (const Collider* other : Others(Physics::Get().Near(around, Layers::kObstacles), thing)) {
        const engine::Bounds theirs = other->WorldBounds();
        if (theirs.max.y <= bottom || theirs.min.y >= top || holdsIt(other) || standsOnIt(other))
            continue;
        if (const float into = -print.Separation(Footprint::Of(*other)); into > depth) {
            depth = into;
            deepest = other;
        }
    }
    return deepest;
}

std::vector<const Collider*> PlacementCheck::SurfacesBelow(const Collider& body, Vec2 centre, float height) const
{
    // The tops that the sole, hanging above the foot, would meet within reach as it came down.
    const float highest = height + kLift;
    const float lowest = highest - constants.reach;
    const Vec3 footprint = body.WorldBounds().Extents() * Vec3(kSoleShare, 0, kSoleShare);
    const engine::Bounds below{Vec3(centre.x, lowest, centre.y) - footprint,
                               Vec3(centre.x, highest, centre.y) + footprint};
    std::vector<const Collider*> surfaces;
    for (const Collider* surface : Physics::Get().Near(below, Layers::kSurface))
        if (const float top = surface->WorldBounds().max.y;
            top <= highest && top >= lowest && !surface->entity().IsWithin(body.entity()))
            surfaces.push_back(surface);
    return surfaces;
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
