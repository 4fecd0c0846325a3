#include "game/room/carry/PlacementCheck.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/foundation/Layers.h"
#include "game/room/Tags.h"
#include "game/room/carry/Footprint.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/floors/SwitchFloorButton.h"

#include <algorithm>
#include <array>
#include <tuple>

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

/// Half the width or the depth of a body's box, whichever is larger.
float Reach(const Collider& body)
{
    const Vec3 half = body.WorldBounds().Extents();
    return std::max(half.x, half.z);
}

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
        if (!hit.collider->entity().IsWithin(thing) && SwitchFloorButton::Shows(*hit.collider))
            return hit.collider;
    return nullptr;
}

/// A body that a thing held in the air rests on or against, such as a wall's top or side: nothing is set down there.
const Collider* BodyAgainst(Solid shape, const Entity& thing)
{
    constexpr float kResting = 0.15F;
    shape.halfExtents += Vec3(kResting);
    for (const Collider* other : Others(Physics::Get().Overlap(shape, Layers::kObstacles), thing))
        if (SwitchFloorButton::Shows(*other))
            return other;
    return nullptr;
}

/// A thing seen this far beyond the edge of a floor or a top, at most, is still seen at the room.
constexpr float kAtTheRoom = 1.5F;

/// A floor or a top whose edge a thing held beside the room is seen next to, and the point of that edge.
struct Edge {
    const Collider* surface = nullptr;
    Vec3 seenAt{0};
};

/// On the screen, the point of the segment nearest `point`, as a share of the way from `a` to `b`.
float NearestAlong(Vec2 a, Vec2 b, Vec2 point)
{
    const Vec2 way = b - a;
    const float squared = glm::dot(way, way);
    return squared > 0 ? std::clamp(glm::dot(point - a, way) / squared, 0.0F, 1.0F) : 0;
}

/// The edge that a thing held off the room is seen beside: where the line of sight through its middle meets the height
/// of a floor or a top, that surface's edge is nearest. None when it is seen far from all of them.
Edge EdgeAlongSight(Vec3 middle, const Entity& thing, float reach)
{
    constexpr float kFollowed = 60;
    Edge edge;
    if (!engine::Camera::Main)
        return edge;
    const engine::Camera& camera = *engine::Camera::Main;
    const engine::Ray line = camera.ScreenPointToRay(Vec2(camera.WorldToScreen(middle)));
    const Vec3 eye = line.origin;
    const Vec3 sight = line.direction;
    const Vec3 far = middle + sight * kFollowed;
    float nearest = reach + kAtTheRoom;
    for (const Collider* surface : Physics::Get().Near({glm::min(eye, far), glm::max(eye, far)}, Layers::kSurface)) {
        const float along = (surface->WorldBounds().max.y - eye.y) / sight.y;
        if (surface->entity().IsWithin(thing) || !SwitchFloorButton::Shows(*surface) || !(along > 0))
            continue;
        const Vec3 seen = eye + sight * along;
        if (const float apart = Footprint::OfBox(surface->WorldShape()).DistanceTo({seen.x, seen.z}); apart < nearest) {
            nearest = apart;
            edge = {surface, seen};
        }
    }
    return edge;
}

/// A rim seen this near a thing held off the room, as a share of the screen's height, is seen beside it however small
/// the room is drawn: past the side of a floor as thick as a house's, the rim is that far above the thing.
constexpr float kBesideOnScreen = 0.15F;

/// The edge that a thing held off the room, high over a floor or a top, is seen beside: the one whose rim passes
/// nearest it on the screen, where the player looks for the reason. None when every rim is seen further from it than
/// the thing is wide and as much again, and further than a share of the screen.
Edge EdgeOnScreen(Vec3 middle, const Entity& thing, float reach)
{
    constexpr float kFollowed = 60;
    Edge edge;
    if (!engine::Camera::Main)
        return edge;
    const engine::View view = engine::Camera::Main->GetView();
    const Vec2 seen(view.ToScreen(middle));
    const Vec3 eye = view.position;
    const Vec3 far = middle + glm::normalize(middle - eye) * kFollowed;
    const Vec3 across = view.rotation * engine::kRight * (reach + kAtTheRoom);
    float nearest =
        std::max(glm::distance(Vec2(view.ToScreen(middle + across)), seen), kBesideOnScreen * float(view.size.y));
    const engine::Bounds sight{glm::min(eye, far) - Vec3(kFollowed), glm::max(eye, far) + Vec3(kFollowed)};
    for (const Collider* surface : Physics::Get().Near(sight, Layers::kSurface)) {
        if (surface->entity().IsWithin(thing) || !SwitchFloorButton::Shows(*surface))
            continue;
        const Solid box = surface->WorldShape();
        const Vec3 half = box.halfExtents;
        std::array<Vec3, 4> rim;
        for (int corner = 0; corner < 4; ++corner)
            rim[corner] = box.center + box.rotation * Vec3(corner == 1 || corner == 2 ? half.x : -half.x, half.y,
                                                           corner < 2 ? -half.z : half.z);
        for (int corner = 0; corner < 4; ++corner) {
            const Vec3 from = rim[corner];
            const Vec3 to = rim[(corner + 1) % 4];
            const float along = NearestAlong(Vec2(view.ToScreen(from)), Vec2(view.ToScreen(to)), seen);
            const Vec3 point = glm::mix(from, to, along);
            if (const float apart = glm::distance(Vec2(view.ToScreen(point)), seen); apart < nearest) {
                nearest = apart;
                edge = {surface, point};
            }
        }
    }
    return edge;
}

/// Whether a body hangs above the height with nothing under it, so that the player sees the floor go on beneath it.
bool HangsAbove(const Collider& body, float height, const Entity& thing)
{
    // What it stands on, as a till on a counter, fills the room under it, from above what may be stepped over.
    constexpr float kUnder = 0.1F;
    const engine::Bounds box = body.WorldBounds();
    const float low = height + PlacementCheck::kStepOver;
    if (box.min.y - kUnder <= low)
        return false;
    Solid under = body.WorldShape();
    under.halfExtents = glm::max(under.halfExtents - Vec3(kUnder, 0, kUnder), Vec3(0));
    under.halfExtents.y = (box.min.y - kUnder - low) / 2;
    under.center.y = low + under.halfExtents.y;
    return std::ranges::none_of(Others(Physics::Get().Overlap(under, Layers::kObstacles), thing),
                                [&](const Collider* other) { return other != &body; });
}

/// A body hung above the surface that a thing with `shape` stands on at `foot`, such as a flower box on a balcony's
/// rail, that hides the middle of its body, its pot or base, from the camera: the player could not see where it stands,
/// and would take it for standing in what hides it. What stands on that surface, as a sofa does, or on such a piece,
/// shows where the thing is behind it, and a balcony's rail is seen through.
const Collider* HungBefore(const Solid& shape, Vec3 foot, const Footprint& print, const Entity& thing)
{
    if (!engine::Camera::Main)
        return nullptr;
    const Vec3 middle = shape.center;
    const Vec3 eye = engine::Camera::Main->GetView().position;
    for (const engine::Hit& hit : Physics::Get().RaycastAll({middle, glm::normalize(eye - middle)},
                                                            glm::distance(eye, middle), Layers::kObstacles))
        // What stands on the thing itself, as a telephone on a chest, goes with it.
        if (!hit.collider->entity().IsWithin(thing) && SwitchFloorButton::Shows(*hit.collider) &&
            print.Separation(Footprint::Of(*hit.collider)) > 0 && HangsAbove(*hit.collider, foot.y, thing))
            return hit.collider;
    return nullptr;
}

// The parts of a cause that are outlined when it is too large to be shown whole. The shapes are boxes turned about the
// up axis only, so heights are the same in their own frame as in the room's.

/// A mark on a surface is this deep from its top, and an edge's this wide.
constexpr float kMarkDepth = 0.06F;
/// A part reaches this far beyond the thing's footprint, so that the thing is seen between its ends.
constexpr float kMarkBeyond = 0.5F;

Vec3 InFrameOf(const Solid& box, Vec3 point)
{
    return glm::inverse(box.rotation) * (point - box.center);
}

/// The part of the box from `low` to `high`, in its own frame.
Solid PartOf(const Solid& box, Vec3 low, Vec3 high)
{
    return Solid::Box(box.center + box.rotation * ((low + high) / 2.0F), (high - low) / 2.0F, box.rotation);
}

/// The stretch of `length` along one side of a box, from -half to half, that is centred as near `along` as it can be.
std::pair<float, float> Stretch(float along, float half, float length)
{
    length = std::min(length, 2 * half);
    const float middle = std::clamp(along, -half + length / 2, half - length / 2);
    return {middle - length / 2, middle + length / 2};
}

/// The stretch of the edge of a surface's top that a thing at `middle` hangs over, or is held beyond.
Solid EdgeNear(const Collider& surface, Vec3 middle, float reach)
{
    const Solid box = surface.WorldShape();
    const Vec3 half = box.halfExtents;
    const Vec3 at = InFrameOf(box, middle);
    Vec3 low(0, half.y - std::min(2 * half.y, kMarkDepth), 0);
    Vec3 high(0, half.y, 0);
    // The side that the thing reaches furthest beyond.
    const bool onX = std::abs(at.x) - half.x >= std::abs(at.z) - half.z;
    const int across = onX ? 0 : 2;
    const int along = onX ? 2 : 0;
    const float side = at[across] < 0 ? -half[across] : half[across];
    const float width = std::min(kMarkDepth, 2 * half[across]);
    low[across] = side < 0 ? side : side - width;
    high[across] = low[across] + width;
    std::tie(low[along], high[along]) = Stretch(at[along], half[along], 2 * (reach + kMarkBeyond));
    return PartOf(box, low, high);
}

/// The patch of a surface's top under a thing at `middle`, or the edge nearest it if it is not over the surface.
Solid PatchUnder(const Collider& surface, Vec3 middle, float most)
{
    const Solid box = surface.WorldShape();
    const Vec3 half = box.halfExtents;
    const Vec3 at = InFrameOf(box, middle);
    const Vec3 low(std::max(at.x - most, -half.x), half.y - std::min(2 * half.y, kMarkDepth),
                   std::max(at.z - most, -half.z));
    const Vec3 high(std::min(at.x + most, half.x), half.y, std::min(at.z + most, half.z));
    if (low.x >= high.x || low.z >= high.z)
        return EdgeNear(surface, middle, most);
    return PartOf(box, low, high);
}

/// The part of a body that a thing standing at `foot`, `height` tall, reaches into, and a little around; the whole
/// body if it is no larger.
Solid PartAround(const Collider& other, Vec3 foot, float reach, float height)
{
    const Solid box = other.WorldShape();
    const Vec3 half = box.halfExtents;
    const Vec3 at = InFrameOf(box, foot);
    // Wide enough to be seen round the thing, which stands in front of it.
    constexpr float kAround = 0.6F;
    const float around = reach + kAround;
    const Vec3 low = glm::max(at - Vec3(around, kAround, around), -half);
    const Vec3 high = glm::min(at + Vec3(around, height + kAround, around), half);
    if (glm::any(glm::greaterThanEqual(low, high)))
        return box;
    return PartOf(box, low, high);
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
    const float reach = Reach(body);

    const Vec3 middle(print.Centre().x, foot.y, print.Centre().y);
    std::vector<const Collider*> room;
    for (const Collider* bounds : Physics::Get().Near({middle, middle}, Layers::kBoundary))
        if (const engine::Bounds box = bounds->WorldBounds(); box.min.y <= foot.y + kEdge && box.max.y >= foot.y)
            room.push_back(bounds);
    if (!AnyHolds(room, middle))
        return InTheAir(body, foot, false);

    // A body in the way is what the player sees first, even where the thing also hangs over an edge.
    const std::vector<const Collider*> surfaces = SurfacesBelow(body, print.Centre(), foot.y);
    if (const Collider* inTheWay = InTheWay(body, foot, surfaces))
        return {Verdict::Refused, inTheWay,
                PartAround(*inTheWay, foot, reach, shape.center.y + shape.halfExtents.y - foot.y)};
    if (hangs)
        return {Verdict::Allowed};
    if (surfaces.empty())
        return InTheAir(body, foot, true);
    // The edge shown is the one that the part of the sole with nothing under it hangs over, as the rim of a sink's
    // basin rather than the seam with the next counter on the other side of the thing.
    Vec3 overhang(0);
    int unheld = 0;
    for (const Vec3& point : sole)
        if (!AnyHolds(surfaces, point)) {
            overhang += point;
            ++unheld;
        }
    if (unheld > 0) {
        overhang /= float(unheld);
        const Collider& edge = *Nearest(surfaces, {overhang.x, overhang.z});
        return {Verdict::Refused, &edge, EdgeNear(edge, overhang, reach)};
    }
    if (const Collider* hiding = HungBefore(shape, foot, print, thing))
        return {Verdict::Refused, hiding, PartAround(*hiding, foot, reach, 2 * shape.halfExtents.y)};
    return {Verdict::Allowed};
}

PlacementCheck::Judgement PlacementCheck::InTheAir(const Collider& body, Vec3 foot, bool inTheRoom)
{
    const Vec2 centre = Footprint::Of(body, foot).Centre();
    const Vec3 middle(centre.x, foot.y, centre.y);
    Solid shape = body.WorldShape();
    shape.center += foot - body.entity().Position();
    if (const Collider* against = BodyAgainst(shape, body.entity()))
        return {Verdict::Refused, against, PartAround(*against, foot, Reach(body), 2 * shape.halfExtents.y)};
    if (const Collider* ground = inTheRoom ? GroundBelow(middle, body.entity()) : nullptr)
        return {Verdict::Refused, ground, PatchUnder(*ground, middle, Reach(body))};
    Edge edge = EdgeAlongSight(middle, body.entity(), Reach(body));
    if (!edge.surface)
        edge = EdgeOnScreen(middle, body.entity(), Reach(body));
    if (edge.surface)
        return {Verdict::Refused, edge.surface, EdgeNear(*edge.surface, edge.seenAt, Reach(body))};
    return {Verdict::Refused};
}

const Collider* PlacementCheck::InTheWay(const Collider& body, Vec3 foot,
                                         const std::vector<const Collider*>& surfaces) const
{
    const Entity& thing = body.entity();
    const Footprint print = Footprint::Of(body, foot);
    Solid shape = body.WorldShape();
    shape.center += foot - thing.Position();
    const engine::Bounds around = WayOf(shape, foot);
    const float bottom = around.min.y;
    const float top = around.max.y;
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
    // A pet is in the way too while it stands there: nothing is set down on the cat.
    for (const Collider* other : Others(Physics::Get().Near(around, Layers::kObstacles | Layers::kPet), thing)) {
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

engine::Bounds PlacementCheck::WayOf(const Solid& body, Vec3 foot)
{
    // A flat thing grows upward here, so that it still meets its like.
    const float bottom = foot.y + std::min(kStepOver, body.halfExtents.y);
    const float top = std::max(body.center.y + body.halfExtents.y - kTouch, bottom + kTouch);
    engine::Bounds around = body.GetBounds();
    around.min.y = bottom;
    around.max.y = top;
    return around;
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
