#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/render/Silhouette.h"
#include "game/foundation/Layers.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/RoomFixture.h"
#include "game/room/RoomSweep.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/carry/Footprint.h"
#include "game/room/carry/MovableItem.h"
#include "game/room/carry/PlacementCheck.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "support/GameHost.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string_view>

// Sweeps every surface of every room with a plant of each size and a few of the room's items, and holds the
// placement check to what the footprints themselves show: a thing stands where the middle of its base is on a surface,
// its footprint's middle is in the room and its footprint is clear of every other body, and nowhere else. Within a hair
// of an edge either answer is right.
namespace game {

namespace {

/// The first plant of the content whose pot is of that size.
const ObjectSO& OfSize(PlantSize size)
{
    const auto kind =
        std::ranges::find(Assets::Plants(), static_cast<int>(size), [](const ObjectSO& plant) { return plant.size.x; });
    return *kind;
}

using engine::Collider;

/// Between the points tried on a surface.
constexpr float kStep = 0.25F;
/// Either answer is right this close to the point where the answer changes.
constexpr float kHair = 0.06F;
constexpr float kSoleShare = PlacementCheck::kSoleShare;

Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

/// A shape seen from above: a box turned about the up axis, or a circle.
struct Outline2 {
    Vec2 centre;
    Vec2 half;
    Vec2 axis{1, 0};
    float radius = 0;
    float bottom = 0;
    float top = 0;

    static Outline2 Of(const Collider& collider)
    {
        const engine::Solid shape = collider.WorldShape();
        const engine::Bounds bounds = collider.WorldBounds();
        Outline2 outline{Flat(shape.center),
                         Flat(shape.halfExtents),
                         glm::normalize(Flat(shape.rotation * engine::kRight)),
                         0,
                         bounds.min.y,
                         bounds.max.y};
        const auto* carriable = collider.entity().Find<Carriable>();
        if (collider.entity().layer == Layers::kPlant || (carriable && carriable->roundBase))
            outline.radius = std::max(outline.half.x, outline.half.y);
        return outline;
    }

    Vec2 Side() const { return {-axis.y, axis.x}; }
    Vec2 At(Vec2 local) const { return centre + axis * local.x + Side() * local.y; }

    /// Positive outside, negative inside.
    float Distance(Vec2 point) const
    {
        const Vec2 offset = point - centre;
        if (radius > 0)
            return glm::length(offset) - radius;
        const Vec2 local(glm::dot(offset, axis), glm::dot(offset, Side()));
        const Vec2 out = glm::abs(local) - half;
        return glm::length(glm::max(out, Vec2(0))) + std::min(std::max(out.x, out.y), 0.0F);
    }

    std::vector<Vec2> Rim() const
    {
        constexpr int kPoints = 64;
        std::vector<Vec2> rim;
        for (int i = 0; i < kPoints; ++i) {
            const float t = static_cast<float>(i) / kPoints;
            if (radius > 0) {
                rim.push_back(centre + radius * Vec2(std::cos(t * 6.2831853F), std::sin(t * 6.2831853F)));
                continue;
            }
            const float along = std::fmod(t * 4, 1.0F) * 2 - 1;
            const int side = i * 4 / kPoints;
            const Vec2 local = side == 0   ? Vec2(along, -1)
                               : side == 1 ? Vec2(1, along)
                               : side == 2 ? Vec2(-along, 1)
                                           : Vec2(-1, -along);
            rim.push_back(At(local * half));
        }
        return rim;
    }

    /// Sampled along both rims: negative when either reaches into the other.
    float Gap(const Outline2& other) const
    {
        float gap = INFINITY;
        for (const Vec2& point : Rim())
            gap = std::min(gap, other.Distance(point));
        for (const Vec2& point : other.Rim())
            gap = std::min(gap, Distance(point));
        return gap;
    }

    /// A grid over its box's middle, which may be grown or shrunk by a margin.
    std::vector<Vec2> Sole(float margin) const
    {
        constexpr int kAcross = 9;
        if (radius > 0) {
            // A round pot's sole is a disc: its rim, and a cross through it.
            const float soleRadius = std::max(radius * kSoleShare + margin, 0.0F);
            std::vector<Vec2> points;
            for (const Vec2& point : Rim())
                points.push_back(centre + (point - centre) * (soleRadius / radius));
            for (int i = 0; i < kAcross; ++i) {
                const float along = soleRadius * (static_cast<float>(i) * (2.0F / (kAcross - 1)) - 1.0F);
                points.push_back(centre + Vec2(along, 0));
                points.push_back(centre + Vec2(0, along));
            }
            return points;
        }
        const Vec2 soleHalf = glm::max(half * kSoleShare + margin, Vec2(0));
        std::vector<Vec2> points;
        for (int i = 0; i < kAcross; ++i)
            for (int j = 0; j < kAcross; ++j)
                points.push_back(At(soleHalf * (Vec2(i, j) * (2.0F / (kAcross - 1)) - 1.0F)));
        return points;
    }
};

/// What the geometry says of one place: surely yes, surely no, or too near an edge to tell.
enum class Truth { Yes, No, Either };

struct Room {
    std::vector<const Collider*> surfaces, bounds, bodies;
};

struct Sweep : testing::TestWithParam<std::string>, RoomPlay {
    Sweep() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam()}) {}

    static Room Gather(const support::GameHost& host)
    {
        Room room;
        for (const Collider* collider : host.Root().FindAllInChildren<Collider>()) {
            const engine::Layer layer = collider->entity().layer;
            if (layer == Layers::kSurface)
                room.surfaces.push_back(collider);
            else if (layer == Layers::kBoundary)
                room.bounds.push_back(collider);
            else if (Layers::kObstacles.Contains(layer) || layer == Layers::kPet)
                room.bodies.push_back(collider);
        }
        return room;
    }

    /// Whether every point of the sole, grown by `margin`, lies within `slack` of one of the boxes and between the
    /// heights.
    static bool Covered(const std::vector<const Collider*>& boxes, const Outline2& print, float margin, float slack,
                        float low, float high)
    {
        return std::ranges::all_of(print.Sole(margin), [&](Vec2 point) {
            return std::ranges::any_of(boxes, [&](const Collider* box) {
                const engine::Bounds bounds = box->WorldBounds();
                return bounds.max.y >= low && bounds.min.y <= high && Outline2::Of(*box).Distance(point) <= slack;
            });
        });
    }

    static Truth Both(Truth a, Truth b)
    {
        if (a == Truth::No || b == Truth::No)
            return Truth::No;
        return a == Truth::Yes && b == Truth::Yes ? Truth::Yes : Truth::Either;
    }

    /// Surely on the boxes when the sole, grown by a hair, is; surely off them when a point is more than a hair off.
    static Truth Within(const std::vector<const Collider*>& boxes, const Outline2& print, float low, float high)
    {
        if (Covered(boxes, print, kHair, 0, low, high))
            return Truth::Yes;
        return Covered(boxes, print, 0, kHair, low, high) ? Truth::Either : Truth::No;
    }

    /// Whether the segment from `from` to `to` passes through the box grown by `margin`.
    static bool Crosses(const engine::Solid& box, Vec3 from, Vec3 to, float margin)
    {
        const Quat back = glm::inverse(box.rotation);
        const Vec3 start = back * (from - box.center);
        const Vec3 way = back * (to - from);
        const Vec3 half = box.halfExtents + margin;
        // Shrunk to nothing, it is crossed nowhere.
        if (glm::any(glm::lessThan(half, Vec3(0))))
            return false;
        float enter = 0;
        float leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(way[axis]) < 1e-6F) {
                if (std::abs(start[axis]) > half[axis])
                    return false;
                continue;
            }
            const float a = (-half[axis] - start[axis]) / way[axis];
            const float b = (half[axis] - start[axis]) / way[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave;
    }

    /// What stands under a body reaches this far in under its edges, at least.
    static constexpr float kUnderInside = 0.1F;

    /// Whether a body hung above the foot, such as a flower box on a rail, hides the middle of the thing's body from
    /// the camera; names it.
    static Truth Seen(const Room& room, const Collider& body, Vec3 foot, std::string& hiding)
    {
        engine::Solid shape = body.WorldShape();
        shape.center += foot - body.entity().Position();
        const Vec3 middle = shape.center;
        Outline2 print = Outline2::Of(body);
        print.centre += Flat(foot - body.entity().Position());
        const Vec3 eye = engine::Camera::Main->GetView().position;
        Truth truth = Truth::Yes;
        for (const Collider* other : room.bodies) {
            // What belongs to the floor out of view, such as the underside of the one above, hides nothing.
            if (other->entity().IsWithin(body.entity()) || !SwitchFloorButton::Shows(*other) ||
                !Crosses(other->WorldShape(), middle, eye, kHair))
                continue;
            const engine::Bounds box = other->WorldBounds();
            const float bottom = box.min.y - foot.y;
            // Not what stands over the thing's own footprint.
            const float apart = print.Gap(Outline2::Of(*other));
            if (bottom <= PlacementCheck::kStepOver + kUnderInside - kHair || apart < -kHair)
                continue;
            // Standing on another body, as a till on a counter, it does not hang: something reaches in under it.
            Outline2 column = Outline2::Of(*other);
            column.half = glm::max(column.half - kUnderInside, Vec2(0));
            float under = INFINITY;
            for (const Collider* below : room.bodies) {
                const engine::Bounds theirs = below->WorldBounds();
                if (below != other && !below->entity().IsWithin(body.entity()) &&
                    theirs.max.y > foot.y + PlacementCheck::kStepOver && theirs.min.y < box.min.y - kUnderInside)
                    under = std::min(under, Outline2::Of(*below).Gap(column));
            }
            if (under < -kHair)
                continue;
            if (under < kHair || apart < kHair || bottom < PlacementCheck::kStepOver + kUnderInside + kHair ||
                !Crosses(other->WorldShape(), middle, eye, -kHair)) {
                truth = Truth::Either;
                continue;
            }
            hiding = other->Owner().name;
            return Truth::No;
        }
        return truth;
    }

    /// What the footprints say of the thing with `body`, its foot at `foot`; names the body in the way, if any, or
    /// else the one that hides its pot.
    static Truth Judge(const Room& room, const Collider& body, Vec3 foot, float reach, std::string& inTheWay,
                       std::string* hiding = nullptr)
    {
        Outline2 print = Outline2::Of(body);
        const Vec3 offset = foot - body.entity().Position();
        print.centre += Flat(offset);
        print.bottom += offset.y;
        print.top += offset.y;

        std::vector<const Collider*> under;
        for (const Collider* surface : room.surfaces)
            if (const float top = surface->WorldBounds().max.y; top <= foot.y + PlacementCheck::kLift &&
                                                                top >= foot.y + PlacementCheck::kLift - reach &&
                                                                !surface->entity().IsWithin(body.entity()))
                under.push_back(surface);
        Outline2 middle = print;
        middle.half = Vec2(0);
        Truth truth = Both(Within(room.bounds, middle, foot.y, foot.y), Within(under, print, -INFINITY, INFINITY));

        // Only what is between a step over the foot and the thing's top is in its way; a flat thing is given a little
        // height.
        const float low = foot.y + std::min(PlacementCheck::kStepOver, (print.top - print.bottom) / 2);
        const float high = std::max(print.top - PlacementCheck::kTouch, low + PlacementCheck::kTouch);
        for (const Collider* other : room.bodies) {
            const Entity& owner = other->Owner();
            const engine::Bounds bounds = other->WorldBounds();
            const Outline2 theirs = Outline2::Of(*other);
            if (owner.IsWithin(body.entity()) || bounds.max.y <= low - kHair || bounds.min.y >= high + kHair ||
                glm::distance(theirs.centre, print.centre) > glm::length(theirs.half) + glm::length(print.half) + 1)
                continue;
            if (bounds.max.y <= low + kHair || bounds.min.y >= high - kHair) {
                truth = Both(truth, Truth::Either);
                continue;
            }
            // A shelf does not stand in the way of what stands on its boards, but the blocks on them do, as a sofa's
            // arms and pillows do on its seat.
            if (std::ranges::any_of(under, [&](const Collider* surface) { return &surface->Owner() == &owner; }) &&
                owner.layer == Layers::kItem && &other->entity() == &owner)
                continue;
            const float gap = print.Gap(theirs);
            if (gap < -PlacementCheck::kTouch - kHair) {
                inTheWay = owner.name;
                return Truth::No;
            }
            if (gap < -PlacementCheck::kTouch + kHair)
                truth = Both(truth, Truth::Either);
        }
        // Hidden only matters where all else lets it stand.
        if (truth != Truth::Yes)
            return truth;
        std::string hidden;
        truth = Both(truth, Seen(room, body, foot, hidden));
        if (hiding)
            *hiding = hidden;
        return truth;
    }

    /// The points of a surface's top, but for those under another surface a little higher, such as a rug's.
    static std::vector<Vec3> PointsOn(const Collider& surface, const Room& room)
    {
        const Outline2 top = Outline2::Of(surface);
        const float height = surface.WorldBounds().max.y;
        std::vector<Vec3> points;
        for (float x = -top.half.x; x <= top.half.x; x += kStep)
            for (float z = -top.half.y; z <= top.half.y; z += kStep) {
                const Vec2 point = top.At({x, z});
                const bool covered = std::ranges::any_of(room.surfaces, [&](const Collider* other) {
                    const float above = other->WorldBounds().max.y - height;
                    return other != &surface && above > 0.001F && above < 1 && Outline2::Of(*other).Distance(point) < 0;
                });
                if (!covered)
                    points.emplace_back(point.x, height, point.y);
            }
        return points;
    }

    /// Every disagreement, and how many places were tried.
    void SweepWith(IMovable& thing, const PlacementCheck::Constants& constants, std::vector<std::string>& faults,
                   int& tried)
    {
        const Room room = Gather(host);
        const Collider& body = thing.entity().Get<Collider>();
        const PlacementCheck check(constants);
        for (const Collider* surface : room.surfaces) {
            if (!IsShown(*surface) || surface->entity().IsWithin(thing.entity()))
                continue;
            for (const Vec3& foot : PointsOn(*surface, room)) {
                std::string inTheWay;
                std::string hiding;
                const Truth truth = Judge(room, body, foot, constants.reach, inTheWay, &hiding);
                if (truth == Truth::Either)
                    continue;
                ++tried;
                const PlacementCheck::Judgement judgement = check.Judge(body, foot, false);
                const bool accepted = judgement.verdict != PlacementCheck::Verdict::Refused;
                if (accepted == (truth == Truth::Yes))
                    continue;
                std::ostringstream fault;
                fault << GetParam() << ": " << thing.entity().name << " at " << foot.x << ", " << foot.y << ", "
                      << foot.z << " on " << surface->Owner().name << " is "
                      << (accepted ? "accepted though " + (!inTheWay.empty() ? inTheWay + " is in the way"
                                                           : !hiding.empty() ? hiding + " hides its pot"
                                                                             : "it overhangs or leaves the room")
                                   : "refused on open ground, for " +
                                         (judgement.cause ? judgement.cause->Owner().name : "the room's edge"));
                faults.push_back(fault.str());
            }
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Placement, Sweep, testing::ValuesIn(support::AllRooms()));

TEST_P(Sweep, EveryVerdictAgreesWithTheFootprints)
{
    host.Wait(1);
    std::vector<std::string> faults;
    int tried = 0;
    OnEveryFloor(host, [&] {
        for (const PlantSize size : {PlantSize::Small, PlantSize::Middle, PlantSize::Big}) {
            Plant& plant = TakePlant(OfSize(size));
            SweepWith(plant, PlacementCheck::kPlant, faults, tried);
            Hand().RemoveCarried();
            host.Wait(0.1F);
        }
        const std::vector<MovableItem*> items = ShownItemsBySize(host);
        if (!items.empty()) {
            SweepWith(*items.front(), PlacementCheck::kItem, faults, tried);
            SweepWith(*items[items.size() / 2], PlacementCheck::kItem, faults, tried);
        }
    });
    EXPECT_GT(tried, 1000);
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << tried << " places disagree, among them:\n"
                                << SomeOf(faults);
}

/// The piece of the room that a volume belongs to: a shelf for its boards and its body, a carriable thing for its own.
const Entity& PieceOfVolume(const Collider& volume)
{
    const Entity& owner = volume.Owner();
    return (owner.name == "Surface" || owner.name == "Block") && owner.Parent() ? *owner.Parent() : owner;
}

/// Every board, top and floor of every room holds a small plant somewhere, unless it is simply too narrow: none lies
/// inside a body of its own piece, as a shelf's board under a body drawn full of games, where whatever the player set
/// on it would be refused by the shelf itself.
struct Boards : testing::TestWithParam<std::string>, RoomPlay {
    Boards() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(Placement, Boards, testing::ValuesIn(support::AllRooms()));

TEST_P(Boards, NoneLiesInsideABodyOfItsOwnPiece)
{
    host.Wait(1);
    std::vector<std::string> faults;
    OnEveryFloor(host, [&] {
        const Plant& plant = TakePlant(OfSize(PlantSize::Small));
        const Collider& body = plant.entity().Get<Collider>();
        const float potRadius = -Footprint::Of(body).DistanceTo(Footprint::Of(body).Centre());
        const PlacementCheck check(PlacementCheck::kPlant);
        const Room room = Sweep::Gather(host);
        for (const Collider* surface : room.surfaces) {
            if (!IsShown(*surface) || surface->entity().IsWithin(plant.entity()))
                continue;
            // Too narrow for the pot, it holds nothing anyway.
            if (const Vec3 board = surface->WorldShape().halfExtents; std::min(board.x, board.z) < potRadius)
                continue;
            const Entity& piece = PieceOfVolume(*surface);
            bool holds = false;
            bool refusedByItsPiece = true;
            for (const Vec3& foot : Sweep::PointsOn(*surface, room)) {
                const PlacementCheck::Judgement judgement = check.Judge(body, foot, false);
                holds = judgement.verdict != PlacementCheck::Verdict::Refused;
                if (holds)
                    break;
                refusedByItsPiece = refusedByItsPiece && judgement.cause &&
                                    judgement.cause->entity().layer != Layers::kSurface &&
                                    &PieceOfVolume(*judgement.cause) == &piece;
            }
            if (!holds && refusedByItsPiece) {
                const Vec3 at = surface->WorldBounds().Center();
                std::ostringstream fault;
                fault << GetParam() << ": a board of " << piece.name << " at " << at.x << ", "
                      << surface->WorldBounds().max.y << ", " << at.z << " lies inside a body of its own";
                faults.push_back(fault.str());
            }
        }
        Hand().RemoveCarried();
        host.Wait(0.1F);
    });
    EXPECT_TRUE(faults.empty()) << SomeOf(faults);
}

/// Every place the pointer can take a carried thing to, over the whole window: each refusal must outline what the
/// player sees in the way, the edge overhung, or the edge of the room it is held beyond, and nothing else; and the
/// thing floats only off the room.
struct Refusals : testing::TestWithParam<std::string>, RoomPlay {
    Refusals() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam()}) {}

    /// A thing seen this far beyond every floor, board and top that shows is off the room, where nothing is to be seen.
    static constexpr float kOffTheRoom = 1;
    /// What is outlined for a thing held in the air beside the room is an edge no further off than this, or seen no
    /// further off than this share of the screen's height.
    static constexpr float kBesideTheRoom = 1.6F;
    static constexpr float kBesideOnScreen = 0.15F;
    /// What is outlined as touching the thing is no further from its footprint.
    static constexpr float kTouching = 0.2F;
    /// A part of a surface or a wall that is outlined reaches no further beyond the thing's footprint.
    static constexpr float kPartBeyond = 0.7F;
    /// Beyond that, it reaches further only behind the thing on the screen, or this share of the screen's height round
    /// it.
    static constexpr float kShownBeyond = 0.06F;

    static engine::Bounds FootprintBox(const Collider& body, Vec3 foot)
    {
        engine::Bounds box = body.WorldBounds();
        const Vec3 offset = foot - body.entity().Position();
        return {box.min + offset, box.max + offset};
    }

    /// Horizontally, from one box to the other: negative where they overlap.
    static float Gap(const engine::Bounds& a, const engine::Bounds& b)
    {
        const Vec2 apart = glm::max(Flat(a.min) - Flat(b.max), Flat(b.min) - Flat(a.max));
        return std::max(apart.x, apart.y);
    }

    /// How far apart the two boxes are seen, in pixels.
    static float PixelsApart(const engine::Bounds& a, const engine::Bounds& b)
    {
        const engine::View view = engine::Camera::Main->GetView();
        const engine::Area one = BoxOnScreen(a, view);
        const engine::Area other = BoxOnScreen(b, view);
        const Vec2 apart = glm::max(one.min - other.max, other.min - one.max);
        return std::max(apart.x, apart.y);
    }

    /// How far apart the two boxes are seen, in world units at the depth of the second.
    static float ApartOnScreen(const engine::Bounds& a, const engine::Bounds& b)
    {
        const engine::View view = engine::Camera::Main->GetView();
        const float pixelsPerUnit = glm::distance(Vec2(view.ToScreen(b.Center() + view.rotation * engine::kRight)),
                                                  Vec2(view.ToScreen(b.Center())));
        return PixelsApart(a, b) / pixelsPerUnit;
    }

    /// What the outline of the entity goes round.
    static engine::Bounds Drawn(const Entity& shown)
    {
        const auto* carriable = shown.Find<Carriable>();
        const Entity& outlined = carriable ? *carriable->visual : shown;
        engine::Bounds drawn;
        for (const auto* renderer : outlined.FindAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive))
            if (renderer->mesh)
                drawn.Enclose(renderer->mesh->GetBounds().Transformed(renderer->entity().Matrix()));
        return drawn;
    }

    /// How far beyond the edge of the nearest shown floor or top the thing is seen: along the pointer's ray, at the
    /// height of each.
    static float SeenFromTheRoom(const Room& room, const Collider& body, const engine::Ray& ray)
    {
        float nearest = INFINITY;
        for (const Collider* surface : room.surfaces) {
            const float along = (surface->WorldBounds().max.y - ray.origin.y) / ray.direction.y;
            if (!IsShown(*surface) || surface->entity().IsWithin(body.entity()) || !(along > 0))
                continue;
            const Vec3 seen = ray.origin + ray.direction * along;
            nearest = std::min(nearest, Footprint::OfBox(surface->WorldShape()).DistanceTo(Flat(seen)) -
                                            glm::length(Flat(body.WorldBounds().Extents())));
        }
        return nearest;
    }

    /// Whether the foot stands on a shown surface's top under its middle.
    static bool Stands(const Room& room, const Collider& body, Vec3 foot)
    {
        const Vec2 middle = Footprint::Of(body, foot).Centre();
        return std::ranges::any_of(room.surfaces, [&](const Collider* surface) {
            return IsShown(*surface) && !surface->entity().IsWithin(body.entity()) &&
                   std::abs(surface->WorldBounds().max.y - foot.y) < 0.02F &&
                   Footprint::OfBox(surface->WorldShape()).DistanceTo(middle) <= 0;
        });
    }

    /// What the pointer is on in the room, if anything.
    static const Collider* PointedAt(const engine::Ray& ray, const Entity& carried)
    {
        for (const engine::Hit& hit :
             engine::Physics::Get().RaycastAll(ray, 300, {Layers::kSurface, Layers::kBlock, Layers::kItem}))
            if (!hit.collider->entity().IsWithin(carried) && IsShown(*hit.collider))
                return hit.collider;
        return nullptr;
    }

    /// A collider of what is outlined: its own, or its piece's.
    static const Collider& ColliderOf(const Entity& shown)
    {
        if (const auto* own = shown.FindInParents<Collider>())
            return *own;
        return *shown.Parent()->FindInChildren<Collider>();
    }

    static float HeightOf(const Carriable& thing)
    {
        const auto* plant = thing.entity().Find<Plant>();
        return plant ? plant->Height() : thing.entity().Get<Collider>().WorldBounds().Size().y;
    }

    /// The thing, the piece of furniture or the collider that what is outlined stands for.
    static const Entity& PieceOf(const Entity& shown)
    {
        const bool partOfParent =
            shown.name == "Visual" || (!shown.Find<Collider>() && shown.Parent()->Find<Collider>());
        return partOfParent ? *shown.Parent() : shown;
    }

    /// A part of a cause that the thing would hide: on the screen it reaches hardly beyond the thing, though the cause
    /// goes on further.
    /// How far, in pixels, the box is seen beyond what the thing covers on the screen standing at `foot`, on the side
    /// where it reaches furthest.
    static float PixelsBeyond(const engine::Bounds& box, const Carriable& thing, Vec3 foot)
    {
        const engine::View view = engine::Camera::Main->GetView();
        const engine::Area covered = thing.DrawnOnScreen(foot);
        const engine::Area seen = BoxOnScreen(box, view);
        const Vec2 beyond = glm::max(covered.min - seen.min, seen.max - covered.max);
        return std::max(beyond.x, beyond.y);
    }

    /// The box that a mark goes round, in its cause's own frame, which may be turned.
    static engine::Bounds InCauseFrame(const Entity& shown)
    {
        const engine::Bounds drawn = Drawn(shown);
        const engine::Solid cause = ColliderOf(shown).WorldShape();
        engine::Bounds mark;
        for (int corner = 0; corner < 8; ++corner)
            mark.Enclose(glm::inverse(cause.rotation) *
                         (Vec3(corner & 1 ? drawn.max.x : drawn.min.x, corner & 2 ? drawn.max.y : drawn.min.y,
                               corner & 4 ? drawn.max.z : drawn.min.z) -
                          cause.center));
        return mark;
    }

    /// How long the mark is, across and along its cause, leaving out what lies behind the thing on the screen.
    static Vec2 SeenLength(const Entity& shown, const Carriable& thing, Vec3 foot)
    {
        constexpr int kSteps = 60;
        const engine::View view = engine::Camera::Main->GetView();
        const engine::Area behind = thing.DrawnOnScreen(foot).Grown(kShownBeyond * float(view.size.y));
        const engine::Solid cause = ColliderOf(shown).WorldShape();
        const engine::Bounds mark = InCauseFrame(shown);
        Vec2 seen(0);
        for (const int along : {0, 2}) {
            const float step = mark.Size()[along] / kSteps;
            for (int i = 0; i < kSteps; ++i) {
                Vec3 point = mark.Center();
                point[along] = mark.min[along] + (float(i) + 0.5F) * step;
                if (!behind.Contains(Vec2(view.ToScreen(cause.center + cause.rotation * point))))
                    seen[along / 2] += step;
            }
        }
        return seen;
    }

    static std::string HiddenByTheThing(const Entity& shown, const Carriable& thing, Vec3 foot)
    {
        constexpr float kSeenBeyond = 0.02F;
        if (shown.name != "CauseMark")
            return "";
        const engine::Bounds drawn = Drawn(shown);
        if (PixelsBeyond(drawn, thing, foot) >= kSeenBeyond * float(engine::Screen::Height()))
            return "";
        // Unless it already takes in the whole length of its cause, which is no longer than the thing.
        const engine::Solid cause = ColliderOf(shown).WorldShape();
        const engine::Bounds mark = InCauseFrame(shown);
        for (const int along : {0, 2})
            if (mark.Size()[along] > 2 * kHair && mark.Size()[along] >= 2 * cause.halfExtents[along] - kHair)
                return "";
        return "the outline round " + ColliderOf(shown).Owner().name + " is hidden by the thing";
    }

    /// Why what is shown for a refusal there is not what the player should see; empty if it is.
    static std::string Misleads(const Room& room, Carriable& thing, const CarryTarget& target, const engine::Ray& ray)
    {
        const Vec3 foot = target.foot;
        const Collider& body = thing.entity().Get<Collider>();
        const bool stands = target.wall || Stands(room, body, foot);
        const Entity* shown = thing.ShownCause();
        const engine::Bounds print = FootprintBox(body, foot);
        // Held over a can or a box, on top of a wall or against one, it shows that, or what else it touches there.
        const Collider* on = stands ? nullptr : PointedAt(ray, thing.entity());
        if (on && (!shown || (!on->entity().IsWithin(PieceOf(*shown)) && Gap(Drawn(*shown), print) > kTouching)))
            return "it floats in the air though the pointer is on " + on->Owner().name;
        // Aimed at the side of a wall or a cupboard, it never goes in out of sight.
        if (const Collider* side = stands ? PointedAt(ray, thing.entity()) : nullptr;
            side && side->entity().layer == Layers::kBlock &&
            Footprint::OfBox(side->WorldShape()).DistanceTo(Footprint::Of(body, foot).Centre()) <
                -std::max(print.Extents().x, print.Extents().z) / 2 &&
            side->WorldBounds().max.y > foot.y + HeightOf(thing) / 2)
            return "it stands inside " + side->Owner().name + ", whose side the pointer is on";
        if (!shown)
            return SeenFromTheRoom(room, body, ray) > kOffTheRoom ? "" : "nothing is outlined";
        const engine::Outline* line = OutlineOf(*shown);
        if (!line || !line->IsEnabled() || line->isGreen)
            return shown->name + " is not outlined";
        const engine::Bounds drawn = Drawn(*shown);
        if (!shown->IsActive() || drawn.IsEmpty() || !IsShown(ColliderOf(*shown)))
            return shown->name + " is outlined out of sight";
        if (std::string hidden = HiddenByTheThing(*shown, thing, foot); !hidden.empty())
            return hidden;
        if (on)
            return "";
        std::string inTheWay;
        std::string hiding;
        const Truth truth = Sweep::Judge(room, body, foot, PlacementCheck::kPlant.reach, inTheWay, &hiding);
        const std::string what = "the outline round " + ColliderOf(*shown).Owner().name;
        if (!inTheWay.empty())
            return Gap(drawn, print) <= 0 ? "" : what + " is away from " + inTheWay + ", which is in the way";
        // What hides its pot is shown, wherever it hangs.
        if (!hiding.empty())
            return ColliderOf(*shown).Owner().name == hiding || PieceOf(*shown).name == hiding
                       ? ""
                       : what + " is not " + hiding + ", which hides its pot";
        // A body that the footprints show only just in the way, or only just clear, may be shown.
        if (std::ranges::any_of(PieceOf(*shown).FindAllInChildren<Collider>(), [&](const Collider* body) {
                return Layers::kObstacles.Contains(body->entity().layer) && Gap(body->WorldBounds(), print) < 0;
            }))
            return "";
        if (truth == Truth::Either)
            return "";
        // Nothing is in the way: it hangs over an edge, or held in the air it shows what is under it, or the edge it is
        // seen beside on the screen.
        if (stands ? Gap(drawn, print) > kTouching
                   : Gap(drawn, print) > kBesideTheRoom && ApartOnScreen(drawn, print) > kBesideTheRoom &&
                         PixelsApart(drawn, print) > kBesideOnScreen * float(engine::Screen::Height()))
            return what + " is away from the thing";
        // Beyond that, a part may reach along its cause only behind the thing, where it must come out to be seen.
        const Vec2 most = 2.0F * (Flat(print.Extents()) + kPartBeyond);
        const Vec2 size = shown->name == "CauseMark" ? SeenLength(*shown, thing, foot) : Flat(drawn.Size());
        if (size.x > most.x || size.y > most.y)
            return what + " takes in more than the edge by the thing (" + std::to_string(size.x) + " by " +
                   std::to_string(size.y) + ")";
        return "";
    }

    void TryAll(Carriable& thing, std::vector<std::string>& faults, int& refused)
    {
        constexpr int kAcross = 64;
        constexpr int kUp = 36;
        const Room room = Sweep::Gather(host);
        const Vec2 screen(engine::Screen::Size());
        for (int i = 0; i < kAcross; ++i)
            for (int j = 0; j < kUp; ++j) {
                const Vec2 pixel = screen * (Vec2(i, j) + 0.5F) / Vec2(kAcross, kUp);
                const engine::Ray ray = engine::Camera::Main->ScreenPointToRay(pixel);
                const auto target = CarryTarget::Find(ray, thing.entity());
                if (!target || thing.CheckIfCanPlace(target->foot))
                    continue;
                ++refused;
                const std::string fault = Misleads(room, thing, *target, ray);
                if (fault.empty())
                    continue;
                std::ostringstream line;
                const Vec3 foot = target->foot;
                line << GetParam() << ": " << thing.entity().name << " refused at " << foot.x << ", " << foot.y << ", "
                     << foot.z << " (pixel " << pixel.x << ", " << pixel.y << "): " << fault;
                faults.push_back(line.str());
            }
    }

    static const engine::Outline* OutlineOf(const Entity& shown)
    {
        if (const auto* carriable = shown.Find<Carriable>())
            return carriable->visual->Find<engine::Outline>();
        return shown.Find<engine::Outline>();
    }
};

INSTANTIATE_TEST_SUITE_P(Placement, Refusals, testing::ValuesIn(support::AllRooms()));

TEST_P(Refusals, EveryRefusalInTheRoomOutlinesItsCause)
{
    host.Wait(1);
    std::vector<std::string> faults;
    int refused = 0;
    OnEveryFloor(host, [&] {
        TryAll(TakePlant(OfSize(PlantSize::Middle)), faults, refused);
        Hand().RemoveCarried();
        host.Wait(0.1F);
    });
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << refused << " refusals mislead, among them:\n"
                                << SomeOf(faults);
}

struct InTheWay : testing::Test, RoomPlay {
    static const engine::Outline& OutlineOf(const std::string& name)
    {
        const Entity& thing = Named(name);
        const Entity* visual = thing.FindDescendant("Visual");
        return (visual ? *visual : thing).Get<engine::Outline>();
    }

    static bool ShowsRed(const engine::Outline& outline) { return outline.IsEnabled() && !outline.isGreen; }
};

TEST_F(InTheWay, ARefusedPlaceOutlinesTheThingOrFurnitureInTheWayUntilTheWayIsClear)
{
    TakePlant();
    const engine::Outline& vase = OutlineOf("Vase");
    const engine::Outline& table = OutlineOf("Table");
    ASSERT_TRUE(player.CarryTo(JustBefore(Named("Vase"))));
    EXPECT_FALSE(Hand().Carried()->CheckIfCanPlace(Hand().Target()));
    EXPECT_TRUE(ShowsRed(vase));
    EXPECT_FALSE(table.IsEnabled());

    ASSERT_TRUE(player.CarryTo(Named("Table").Position() + Vec3(0, 0, -1.5F)));
    host.Wait(0.1F);
    EXPECT_FALSE(vase.IsEnabled()) << "the vase is no longer in the way";
    EXPECT_TRUE(ShowsRed(table)) << "under the table's edge";

    ASSERT_TRUE(player.CarryTo({4, 0, -4}));
    ASSERT_TRUE(player.SetDown());
    EXPECT_FALSE(vase.IsEnabled() || table.IsEnabled());
}

// A box in the way of a carried plant is outlined in the warning look, and stays so with the pointer on it; pointed at
// afterwards, with nothing carried, it takes the look of anything that can be pressed.
TEST_F(InTheWay, ABoxInTheWayStaysOutlinedUnderThePointerAndIsPressableAfterwards)
{
    const Entity& box = Named("Box");
    const engine::Outline& line = *box.Get<BoxOnLevel>().outline;
    const engine::Bounds body = box.Get<Collider>().WorldBounds();
    const auto onTheBox = [&] { return Vec2(engine::Camera::Main->WorldToScreen(body.Center())); };
    TakePlant();
    ASSERT_TRUE(player.CarryTo({body.max.x + 0.2F, 0, body.Center().z}));
    host.Wait(0.1F);
    ASSERT_TRUE(ShowsRed(line));
    // The plant follows the pointer over the box, where it is held, refused.
    player.pointer.MoveTo(onTheBox());
    host.Wait(0.1F);
    EXPECT_FALSE(Hand().Carried()->CheckIfCanPlace(Hand().Target()));
    EXPECT_TRUE(ShowsRed(line)) << "the pointer on the box put its outline out";

    ASSERT_TRUE(player.CarryTo({4, 0, -4}));
    ASSERT_TRUE(player.SetDown());
    host.Wait(0.5F);
    player.pointer.MoveTo(onTheBox() + Vec2(40, 0));
    host.Wait(0.1F);
    player.pointer.MoveTo(onTheBox());
    host.Wait(0.1F);
    EXPECT_TRUE(line.IsEnabled());
    EXPECT_TRUE(line.isGreen);
}

/// Places in the real rooms where the room's own walls, steps and floors refuse a big plant.
struct ShellCase {
    std::string scene;
    Vec3 foot;
    const char* what;
};

struct InTheWayOfTheRoom : testing::TestWithParam<ShellCase>, RoomPlay {
    InTheWayOfTheRoom() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam().scene}) {}
};

INSTANTIATE_TEST_SUITE_P(
    Rooms, InTheWayOfTheRoom,
    testing::Values(ShellCase{Levels::Scene(3), {4.05F, 0, -5.6F}, "a step up"},
                    ShellCase{Levels::Scene(4), {13.77F, 3.22F, 1.54F}, "the front of a bay window's sill"},
                    ShellCase{Levels::Scene(4), {8.5F, 0.7F, 10.75F}, "a window seat"}));

TEST_P(InTheWayOfTheRoom, ARefusalAlwaysOutlinesWhatRefusesIt)
{
    host.Wait(1);
    TakePlant(OfSize(PlantSize::Big));
    ASSERT_TRUE(player.CarryTo(GetParam().foot));
    host.Wait(0.1F);
    ASSERT_FALSE(Hand().Carried()->CheckIfCanPlace(Hand().Target())) << GetParam().what;
    const auto redOnes = [&] {
        return std::ranges::count_if(host.Root().FindAllInChildren<engine::Outline>(),
                                     [&](const engine::Outline* line) { return line->IsEnabled() && !line->isGreen; });
    };
    EXPECT_EQ(redOnes(), 2) << "the plant itself, and " << GetParam().what;

    Hand().RemoveCarried();
    host.Wait(0.1F);
    EXPECT_EQ(redOnes(), 0) << GetParam().what << " is still outlined";
}

/// The first item of that name that is shown in the room, if any.
const Entity* FirstShown(const Entity& root, std::string_view name)
{
    for (const MovableItem* item : root.FindAllInChildren<MovableItem>())
        if (item->entity().name == name && item->entity().IsActive())
            return &item->entity();
    return nullptr;
}

/// A refusal a player met, at 1366 by 768 with the room's first view: where the pointer was (from the top left), with
/// which plant, or else with the first thing out of the box that stands there, on which floor of the house.
struct PlayedRefusal {
    const char* name;
    const char* scene;
    PlantName plant;
    bool upstairs;
    Vec2 pointer;
    std::optional<Vec2> box{};
    /// Or else the first thing of that name in the room.
    const char* thing = nullptr;
    /// Held at this height, that of the top under the pointer, if it matters.
    std::optional<float> height{};
    /// What refuses it lies under it on the screen, where its outline must still be seen.
    bool underIt = false;
    /// It lies behind what refuses it on the screen, where its own outline must still be seen.
    bool behindIt = false;
};

const PlayedRefusal kPlayedRefusals[] = {
    {"APlantHeldInTheAirPastTheUpstairsFrontEdge", "Level_5_New", PlantName::Philodendron, true, {620, 546}},
    {"AnItemFromTheOfficeBoxHeldPastTheRightEdgeOfTheRoom", "Level_4_New", {}, false, {1020, 500}, Vec2(-3.4F, -11.8F)},
    {"APotHeldFarPastTheKitchenFrontEdge", "Level_2_New", PlantName::Snake_plant, false, {770, 700}},
    // The edge or the rail that refuses it is seen along the balcony beyond the plant, not only behind its pot.
    {"APlantHeldPastTheBalconyRailsCorner", "Level_3_New", PlantName::Aglaonema, false, {700, 620}},
    {"APlantAgainstTheBalconysSideRail", "Level_3_New", PlantName::Aglaonema, false, {700, 600}},
    // Standing on the balcony behind the flower box on the rail, its pot would be hidden by the box.
    {"AFernBehindTheBalconysFlowerBox", "Level_3_New", PlantName::Fern, false, {885, 590}},
    // Aimed at the record player's side on the sideboard, with no room before it there, it is held on the top.
    {.name = "ATrophyAimedBetweenTheRecordPlayerAndThePapersIsHeldOnTheSideboard",
     .scene = "Level_4_New",
     .pointer = {945, 292},
     .box = Vec2(-11.6F, -5.4F),
     .height = 2.7F},
    // Aimed at the desk top before the keyboard, a thing from the box upstairs is held there, on the desk, where it
    // does not fit beside the keyboard, rather than under the desk behind the chair.
    {.name = "AWateringCanFromTheBoxAimedAtTheDeskByTheKeyboardIsHeldOnTheDesk",
     .scene = "Level_2_New",
     .upstairs = true,
     .pointer = {935, 300},
     .box = Vec2(2, -5.8F),
     .height = 3},
    // Aimed at the counter's back by the tap, just under the sill's edge, where the top goes on round the tap, a noodle
    // cup is held at the sink on that top, refused there, rather than fall through the top to the floor before the
    // counter.
    {.name = "ANoodleCupAimedAtTheCounterByTheTapIsHeldAtTheSink",
     .scene = "Level_2_New",
     .pointer = {456, 324},
     .box = Vec2(2.8F, 2.6F),
     .height = -8.5F},
    // Aimed at the counter's front edge before the basin, it is held at that edge, on the top.
    {.name = "ANoodleCupAimedAtTheCountersFrontEdgeBeforeTheBasinIsHeldOnIt",
     .scene = "Level_2_New",
     .pointer = {506, 338},
     .box = Vec2(2.8F, 2.6F),
     .height = -8.5F},
    // Aimed just past the writing desk's back edge, a folder would lie on the floor far behind it, yet be seen on the
    // desk among the other things there, with no floor showing between: it is held over the edge instead.
    {.name = "AFolderAimedJustPastTheWritingDesksBackEdgeIsHeldOverIt",
     .scene = "Level_4_New",
     .pointer = {712, 352},
     .box = Vec2(-3.4F, -11.8F),
     .height = 2.5F},
    // A folder held over the office badge lying on the writing desk covers it whole.
    {.name = "AFolderOverTheBadgeOnTheDesk",
     .scene = "Level_4_New",
     .pointer = {720, 400},
     .box = Vec2(-3.4F, -11.8F),
     .underIt = true},
    // Aimed at the chair before the writing desk, a folder is held on the floor under its seat, wholly behind it.
    {.name = "AFolderUnderTheDeskChairsSeat",
     .scene = "Level_4_New",
     .pointer = {800, 405},
     .box = Vec2(-3.4F, -11.8F),
     .behindIt = true},
    // Held against the garden fence, a pot stands behind its pickets.
    {.name = "APotBehindTheGardenFence",
     .scene = "Level_5_New",
     .plant = PlantName::Cactus,
     .pointer = {1000, 450},
     .behindIt = true},
    // Aimed at the bookcase's side by its lowest board, a book is held in the side.
    {.name = "ABookInTheBookcasesSide",
     .scene = "Level_1_New",
     .pointer = {234, 422},
     .thing = "Book",
     .behindIt = true},
};

struct PlayedRefusals : testing::TestWithParam<PlayedRefusal>, RoomPlay {
    PlayedRefusals()
        : RoomPlay(
              engine::PointerDevice::Mouse,
              {.scene = GetParam().scene,
               .drawing = GetParam().underIt || GetParam().behindIt ? support::Drawing::On : support::Drawing::Off})
    {
    }

    /// Of the colour channels of a pixel, from the bottom left, how many differ plainly between two pictures.
    static int ChangedChannels(const engine::Image& one, const engine::Image& other, int x, int y)
    {
        constexpr int kPlain = 24;
        const auto at = 4UL * std::size_t((one.height - 1 - y) * one.width + x);
        int changed = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            changed += std::abs(one.pixels.at(at + channel) - other.pixels.at(at + channel)) > kPlain;
        return changed;
    }

    /// How many bytes of the picture, within what the thing covers, the outline of what refuses it changes.
    int OutlineSeenOver(const Carriable& thing, Carriable& cause)
    {
        const engine::Area covered = thing.DrawnOnScreen(Hand().Target());
        const engine::Image shown = host.Screenshot();
        cause.ShowInTheWay(false);
        const engine::Image hidden = host.Screenshot();
        cause.ShowInTheWay(true);
        int differ = 0;
        for (int y = std::max(int(covered.min.y), 0); y < std::min(int(covered.max.y), shown.height); ++y)
            for (int x = std::max(int(covered.min.x), 0); x < std::min(int(covered.max.x), shown.width); ++x)
                differ += ChangedChannels(shown, hidden, x, y);
        return differ;
    }

    /// How far the thing's own outline goes round it on the screen: of the rows and of the columns of the box round
    /// what it draws, with its line just beyond, the smaller share that the line changes at all.
    float LineAround(Carriable& thing)
    {
        constexpr float kLine = 4;
        const engine::Area box = thing.DrawnOnScreen(Hand().Target()).Grown(kLine);
        const engine::Image shown = host.Screenshot();
        thing.ToggleOutline(false);
        const engine::Image hidden = host.Screenshot();
        thing.ToggleOutline(true);
        const glm::ivec2 low = glm::max(glm::ivec2(box.min), glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::ivec2(box.max), glm::ivec2(shown.width, shown.height));
        std::vector<bool> rows(std::size_t(std::max(high.y - low.y, 1)));
        std::vector<bool> columns(std::size_t(std::max(high.x - low.x, 1)));
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x)
                if (ChangedChannels(shown, hidden, x, y) > 0)
                    rows[std::size_t(y - low.y)] = columns[std::size_t(x - low.x)] = true;
        const auto share = [](const std::vector<bool>& lines) {
            return float(std::ranges::count(lines, true)) / float(lines.size());
        };
        return std::min(share(rows), share(columns));
    }

    /// Of the squares of the picture that the thing's meshes cover, the share on which it is seen: where at least half
    /// of the pixels change when it is taken away. A thing that shows only as a ring round it is hardly seen.
    float SeenShare(Carriable& thing)
    {
        constexpr int kCell = engine::Silhouette::kCell;
        const engine::Silhouette drawn = engine::Silhouette::Of(*thing.visual, engine::Camera::Main->GetView());
        const engine::Area box = thing.DrawnOnScreen(Hand().Target());
        const engine::Image shown = host.Screenshot();
        thing.visual->SetActive(false);
        const engine::Image without = host.Screenshot();
        thing.visual->SetActive(true);
        int covered = 0;
        int seen = 0;
        for (int row = std::max(int(box.min.y), 0) / kCell; row * kCell < std::min(int(box.max.y), shown.height); ++row)
            for (int column = std::max(int(box.min.x), 0) / kCell;
                 column * kCell < std::min(int(box.max.x), shown.width); ++column) {
                const Vec2 corner(float(column * kCell), float(row * kCell));
                if (drawn.Covered({corner, corner + float(kCell)}) == 0)
                    continue;
                ++covered;
                int changed = 0;
                for (int y = row * kCell; y < std::min((row + 1) * kCell, shown.height); ++y)
                    for (int x = column * kCell; x < std::min((column + 1) * kCell, shown.width); ++x)
                        changed += ChangedChannels(shown, without, x, y) > 0;
                seen += changed * 2 >= kCell * kCell;
            }
        return covered == 0 ? 0 : float(seen) / float(covered);
    }
};

INSTANTIATE_TEST_SUITE_P(Placement, PlayedRefusals, testing::ValuesIn(kPlayedRefusals),
                         [](const testing::TestParamInfo<PlayedRefusal>& info) {
                             return std::string(info.param.name);
                         });

// Held just beside the room, where the player sees it next to an edge, the thing outlines that edge.
TEST_P(PlayedRefusals, OutlineWhatThePlayerSeesTheThingRefusedBeside)
{
    const PlayedRefusal& played = GetParam();
    host.SettleAtTheFirstWindowSize();
    ShowFloor(host, played.upstairs);
    if (played.box) {
        for (const BoxOnLevel* box : host.Root().FindAllInChildren<BoxOnLevel>())
            if (glm::distance(Flat(box->entity().Position()), *played.box) < 0.5F) {
                ASSERT_TRUE(player.TakeFrom(box->entity()));
            }
    } else if (played.thing) {
        const Entity* named = FirstShown(host.Root(), played.thing);
        ASSERT_TRUE(named);
        ASSERT_TRUE(player.PickUp(*named));
    } else {
        TakePlant(Assets::PlantOf(played.plant));
    }
    ASSERT_TRUE(Hand().Carried());
    Carriable& thing = dynamic_cast<Carriable&>(*Hand().Carried());
    const engine::Ray ray = engine::Camera::Main->ScreenPointToRay({played.pointer.x, 768 - played.pointer.y});
    const auto target = CarryTarget::Find(ray, thing.entity());
    ASSERT_TRUE(target);
    ASSERT_FALSE(thing.CheckIfCanPlace(target->foot));
    ASSERT_TRUE(thing.ShownCause()) << "nothing is outlined";
    if (played.height) {
        EXPECT_NEAR(target->foot.y, *played.height, 0.02F)
            << "held at " << target->foot.x << ", " << target->foot.y << ", " << target->foot.z;
    }
    EXPECT_EQ(Refusals::Misleads(Sweep::Gather(host), thing, *target, ray), "");
    if (!played.underIt && !played.behindIt)
        return;
    ASSERT_TRUE(player.CarryTo(target->foot));
    host.Wait(0.5F);
    // What shows of an outline beside the thing, within the box round it, changes less than a quarter of this.
    constexpr int kLineBytes = 400;
    if (played.underIt) {
        auto* cause = thing.ShownCause() ? thing.ShownCause()->Find<Carriable>() : nullptr;
        ASSERT_TRUE(cause) << "a thing under it refuses it";
        EXPECT_GT(OutlineSeenOver(thing, *cause), kLineBytes) << "its outline is hidden by the thing";
    }
    if (played.behindIt) {
        // Hidden in the silhouette of what refuses it, its line shows only where the thing pokes out beside that, as
        // between a chair's legs: no more than half the way round.
        constexpr float kRound = 0.55F;
        EXPECT_GT(LineAround(thing), kRound) << "the thing's outline is hidden by " << thing.ShownCause()->name;
        // And within its line it is seen through what hides it, on nearly all of what it covers.
        constexpr float kSeen = 0.7F;
        EXPECT_GT(SeenShare(thing), kSeen) << "the thing is hidden by " << thing.ShownCause()->name;
    }
}

/// A place in a real room where a player saw a thing stand clear, or plainly not: with the first thing of that name
/// (out of the box, if one is given), its foot there, on the top below the point.
struct PlayedPlace {
    const char* name;
    const char* scene;
    const char* thing;
    Vec3 point;
    bool clear;
    /// With no thing named, a new plant of this kind.
    PlantName plant{};
    /// Or else the first thing out of the box that stands there, or the first of the name.
    std::optional<Vec2> box{};
    /// Turned by this much about the up axis before it is judged.
    float turn = 0;
};

const PlayedPlace kPlayedPlaces[] = {
    // The raised bed's soil lies within its timber, whose top is level with it: a pot on the timber stands on the bed.
    {"ASeedlingOverTheRaisedBedsFrontTimber", "Level_5_New", "Seedling", {5, -9, -13.04F}, true},
    {"ASeedlingHangingOffTheRaisedBedsFront", "Level_5_New", "Seedling", {5, -9, -13.25F}, false},
    // A seedling's peat pot is round: turned, it stands as near the front as unturned.
    {.name = "ATurnedSeedlingOverTheRaisedBedsFrontTimber",
     .scene = "Level_5_New",
     .thing = "Seedling",
     .point = {5, -9, -13.04F},
     .clear = true,
     .turn = 40},
    // A teddy sits back in the armchair by its base, not by the arms and ears that stand out of it.
    {"ATeddySatBackInTheArmchair", "Level_1_New", "bear", {7.07F, 3, 3.08F}, true},
    // The hearth before the fire opening holds nothing: a toy there stands in the flames.
    {"AChoronOnTheHearthBeforeTheFire", "Level_5_New", "Choron", {5.4F, -11.5F, 10.9F}, false},
    // The television's feet splay out behind and before its screen, but only under its middle.
    {"ACactusJustBehindTheTelevisionsCorner", "Level_1_New", nullptr, {4.1F, 3, 10.4F}, true, PlantName::Cactus},
    {"ACactusAgainstTheTelevisionsScreen", "Level_1_New", nullptr, {4.05F, 3, 10.1F}, false, PlantName::Cactus},
    // The computer stands on the desk as it is drawn: the desk is free beside its keyboard, before the monitor.
    {"ACactusOnTheDeskBesideTheKeyboard", "Level_2_New", nullptr, {11.3F, 3, -2.8F}, true, PlantName::Cactus},
    // A counter's top goes on over the sink unit round its basin.
    {"AKettleAcrossTheSeamOfTheDrawersAndTheSinkUnit", "Level_2_New", "kettle", {-5.8F, -8, 8.6F}, true},
    // The trophy's body is its base and cup, not the box round its handles, and the badge's is the card and its cord:
    // the trophy stands beside the card with a little of the desk between them, and not with its base on the card.
    {.name = "ATrophyBesideTheBadgeCard",
     .scene = "Level_4_New",
     .point = {-0.59F, 3, -6.29F},
     .clear = true,
     .box = Vec2(-11.6F, -5.4F)},
    // The bed's top runs as far as its covers are drawn: to its long side and to its foot.
    {"APileaByTheBedsSide", "Level_0_New", nullptr, {7.71F, 3, 4.14F}, true, PlantName::Pilea},
    {"APileaAtTheBedsFootCorner", "Level_0_New", nullptr, {7.6F, 3, 2.23F}, true, PlantName::Pilea},
    // The radio's body is its box, not the box round its aerial, which is drawn as a thin stick over the shelf.
    {"ACupBesideTheRadiosEnd", "Level_3_New", "cup_red", {-14.6F, 3, 4.2F}, true},
    {"ACupAgainstTheRadiosDial", "Level_3_New", "cup_red", {-14.8F, 3, 4.2F}, false},
    // A cup stands on a round foot: turned beside the radio, it reaches no nearer it than its rim and handle do.
    {.name = "ATurnedCupBesideTheRadiosEnd",
     .scene = "Level_3_New",
     .thing = "cup_red",
     .point = {-14.67F, 3, 4.2F},
     .clear = true,
     .turn = 45},
    // The kettle's body is its pot and its spout, and the counter has room for the coffee maker beside it.
    {.name = "ACoffeeMakerBetweenTheSinkAndTheKettle",
     .scene = "Level_3_New",
     .thing = "coffee_maker",
     .point = {-5.5F, 3, 11.5F},
     .clear = true,
     .box = Vec2(7.4F, 1.8F)},
    {.name = "ATrophyWithItsBaseOnTheBadgeCard",
     .scene = "Level_4_New",
     .point = {-0.82F, 3, -6.21F},
     .clear = false,
     .box = Vec2(-11.6F, -5.4F)},
};

struct PlayedPlaces : testing::TestWithParam<PlayedPlace>, RoomPlay {
    PlayedPlaces() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam().scene}) {}
};

INSTANTIATE_TEST_SUITE_P(Placement, PlayedPlaces, testing::ValuesIn(kPlayedPlaces),
                         [](const testing::TestParamInfo<PlayedPlace>& info) { return std::string(info.param.name); });

// Accepted where it looks clear and supported; refused where it plainly is not, with the cause outlined.
TEST_P(PlayedPlaces, AreJudgedAsThePlayerSeesThem)
{
    const PlayedPlace& played = GetParam();
    host.Wait(1);
    const Vec3 foot = Ground(played.point);
    ShowFloor(host, foot.y > 0);
    if (played.box) {
        for (const BoxOnLevel* box : host.Root().FindAllInChildren<BoxOnLevel>())
            if (glm::distance(Flat(box->entity().Position()), *played.box) < 0.5F) {
                // What comes out before the thing named is put away again.
                ASSERT_TRUE(player.TakeFrom(box->entity()));
                while (played.thing && dynamic_cast<Carriable&>(*Hand().Carried()).entity().name != played.thing) {
                    Hand().RemoveCarried();
                    ASSERT_TRUE(player.TakeFrom(box->entity()));
                }
            }
    } else if (played.thing) {
        const Entity* thing = FirstShown(host.Root(), played.thing);
        ASSERT_TRUE(thing);
        ASSERT_TRUE(player.PickUp(*thing));
    } else {
        TakePlant(Assets::PlantOf(played.plant));
    }
    ASSERT_TRUE(Hand().Carried());
    Carriable& carried = dynamic_cast<Carriable&>(*Hand().Carried());
    if (played.turn != 0) {
        ASSERT_TRUE(player.Turn(played.turn));
        host.Wait(0.1F);
    }
    EXPECT_EQ(carried.CheckIfCanPlace(foot), played.clear) << "at " << foot.x << ", " << foot.y << ", " << foot.z;
    if (!played.clear) {
        ASSERT_TRUE(carried.ShownCause()) << "nothing is outlined";
        EXPECT_LT(Refusals::Gap(Refusals::Drawn(*carried.ShownCause()),
                                Refusals::FootprintBox(carried.entity().Get<Collider>(), foot)),
                  Refusals::kTouching);
    }
}

// Aimed near the back of the kitchen's wall shelf, where its pot would reach into the wall, a plant stands on the board
// against the wall: the board is deep enough for it.
TEST(WallShelf, APlantAimedAtItsBackStandsOnItAgainstTheWall)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = Levels::Scene(2)});
    play.host.SettleAtTheFirstWindowSize();
    ShowFloor(play.host, false);
    Carriable& basil = RoomPlay::TakePlant(Assets::PlantOf(PlantName::Basil));
    for (const Vec2& pointer : {Vec2(345, 280), Vec2(360, 275)}) {
        const auto target =
            CarryTarget::Find(engine::Camera::Main->ScreenPointToRay({pointer.x, 768 - pointer.y}), basil.entity());
        ASSERT_TRUE(target);
        EXPECT_GT(target->foot.y, -5) << "on the shelf, above the counter";
        EXPECT_TRUE(basil.CheckIfCanPlace(target->foot)) << "at pixel " << pointer.x << ", " << pointer.y;
    }
}

/// The writing desk of the office, with four folders laid along it, and the fifth in the hand.
struct CrowdedDesk : testing::Test, RoomPlay {
    CrowdedDesk() : RoomPlay(engine::PointerDevice::Mouse, {.scene = Levels::Scene(4)}) {}

    void SetUp() override
    {
        host.SettleAtTheFirstWindowSize();
        const Entity* box = nullptr;
        for (const BoxOnLevel* each : host.Root().FindAllInChildren<BoxOnLevel>())
            if (glm::distance(Flat(each->entity().Position()), Vec2(-3.4F, -11.8F)) < 0.5F)
                box = &each->entity();
        ASSERT_TRUE(box);
        int laid = 0;
        for (float x = -2; x < 6.5F && laid < 4; x += 1.15F) {
            if (!Hand().Carried()) {
                ASSERT_TRUE(player.TakeFrom(*box));
            }
            if (player.CarryTo(Ground({x, 5, -5})) && player.SetDown())
                ++laid;
        }
        ASSERT_EQ(laid, 4);
        ASSERT_TRUE(player.TakeFrom(*box));
    }

    static Carriable& Folder() { return dynamic_cast<Carriable&>(*Hand().Carried()); }
};

// Wherever the pointer takes the last folder over and round the desk, turned either way, the check agrees with the
// footprints: clear of the other folders and on the desk.
TEST_F(CrowdedDesk, AFolderStandsOnlyWhereItIsClearAndOnTheDesk)
{
    Carriable& folder = Folder();
    const Collider& body = folder.entity().Get<Collider>();
    const Room room = Sweep::Gather(host);
    std::vector<std::string> faults;
    int tried = 0;
    for (const float yaw : {0.0F, 90.0F}) {
        folder.entity().SetLocalEuler({0, yaw, 0});
        for (float x = 500; x <= 950; x += 6)
            for (float y = 250; y <= 500; y += 6) {
                const engine::Ray ray = engine::Camera::Main->ScreenPointToRay({x, 768 - y});
                const auto target = CarryTarget::Find(ray, folder.entity());
                // Only about the desk: the floor round it is swept with the rest of the room.
                if (!target || target->foot.y < 2)
                    continue;
                std::string inTheWay;
                const Truth truth = Sweep::Judge(room, body, target->foot, PlacementCheck::kItem.reach, inTheWay);
                if (truth == Truth::Either)
                    continue;
                ++tried;
                if (folder.CheckIfCanPlace(target->foot) == (truth == Truth::Yes))
                    continue;
                std::ostringstream fault;
                fault << "turned " << yaw << ", pixel " << x << ", " << y << ": "
                      << (truth == Truth::Yes ? "refused" : "accepted; " + inTheWay);
                faults.push_back(fault.str());
            }
    }
    EXPECT_GT(tried, 500);
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << tried << " places disagree:\n" << SomeOf(faults);
}

// A folder held over the desk's edge, where the pointer meets the desk's top, covers most of that edge on the screen:
// the stretch outlined reaches well beyond it on both sides, so that the player sees which edge refuses it.
TEST_F(CrowdedDesk, AFolderOverTheEdgeShowsTheEdgeOnBothSidesOfIt)
{
    Carriable& folder = Folder();
    const engine::Ray ray = engine::Camera::Main->ScreenPointToRay({770, 768 - 388});
    const auto target = engine::Physics::Get().Raycast(ray, 300, Layers::kSurface);
    ASSERT_TRUE(target);
    const Vec3 foot = target->point;
    ASSERT_FALSE(folder.CheckIfCanPlace(foot));
    const Entity* shown = folder.ShownCause();
    ASSERT_TRUE(shown) << "nothing is outlined";
    const engine::Bounds edge = Refusals::Drawn(*shown);
    const engine::Bounds print = Refusals::FootprintBox(folder.entity().Get<Collider>(), foot);
    // The edge runs along the longer side of what is outlined.
    const int along = edge.Size().x > edge.Size().z ? 0 : 2;
    EXPECT_GT(print.min[along] - edge.min[along], 0.6F);
    EXPECT_GT(edge.max[along] - print.max[along], 0.6F);
}

// Dragged just past the desk's back edge, the last folder would come down on the floor behind the desk, where it is
// seen over the desk among the other folders as if it lay there. It is held at the desk's height over that edge
// instead, refused with the edge outlined, and only aimed well beyond the desk does it go down to the floor.
TEST_F(CrowdedDesk, AFolderDraggedJustPastTheBackEdgeIsHeldOverItRatherThanDroppedBehindTheDesk)
{
    const auto hit = engine::Physics::Get().Raycast({{2.6F, 8, -5}, -engine::kUp}, 20, Layers::kSurface);
    ASSERT_TRUE(hit);
    const Collider& desk = *hit->collider;
    const engine::Bounds top = desk.WorldBounds();
    const engine::Camera& camera = *engine::Camera::Main;
    const auto drag = [&](Vec3 to) {
        player.pointer.Down(Vec2(camera.WorldToScreen(Hand().Target())));
        host.Wait(0.1F);
        for (float step = 0.25F; step <= 1; step += 0.25F) {
            player.pointer.MoveTo(
                glm::mix(Vec2(camera.WorldToScreen(Hand().Target())), Vec2(camera.WorldToScreen(to)), step));
            host.Wait(0.1F);
        }
        player.pointer.Up();
        host.Wait(0.5F);
    };

    const Vec3 justPast(2.6F, top.max.y, top.max.z + 0.3F);
    // The line of sight there meets no top but the floor, far behind the desk.
    const auto seen = engine::Physics::Get().Raycast(camera.ScreenPointToRay(Vec2(camera.WorldToScreen(justPast))), 300,
                                                     Layers::kSurface);
    ASSERT_TRUE(seen);
    ASSERT_LT(seen->point.y, top.max.y - 2);
    drag(justPast);
    ASSERT_TRUE(Hand().Carried()) << "set down behind the desk, at " << seen->point.x << ", " << seen->point.y << ", "
                                  << seen->point.z;
    EXPECT_NEAR(Hand().Target().y, top.max.y, 0.01F);
    // What is outlined is the stretch of the desk's back edge by the folder.
    const Entity* shown = Folder().ShownCause();
    ASSERT_TRUE(shown) << "nothing is outlined";
    EXPECT_NEAR(Refusals::Drawn(*shown).Center().z, top.max.z, 0.1F);

    drag({2.6F, top.max.y, top.max.z + 1.5F});
    EXPECT_FALSE(Hand().Carried()) << "refused at " << Hand().Target().x << ", " << Hand().Target().z;
}

// Set down half over the rim of the sink's basin, a coffee machine is refused, and the rim it hangs over is outlined
// where it is seen beside the machine, out over the basin, not only along the rim behind the machine, which hides it.
TEST(SinkRim, ACoffeeMachineHalfOverTheBasinShowsTheRimBesideIt)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_3_New"});
    play.host.SettleAtTheFirstWindowSize();
    const BoxOnLevel* box = nullptr;
    for (const BoxOnLevel* each : play.host.Root().FindAllInChildren<BoxOnLevel>())
        if (glm::distance(Flat(each->entity().Position()), Vec2(7.4F, 1.8F)) < 0.5F)
            box = each;
    ASSERT_TRUE(box);
    // The chair comes out first, and goes aside.
    ASSERT_TRUE(play.player.TakeFrom(box->entity()));
    ASSERT_TRUE(play.player.CarryTo(Ground({4, 2, -2})) && play.player.SetDown());
    play.host.Wait(0.5F);
    ASSERT_TRUE(play.player.TakeFrom(box->entity()));
    auto& machine = dynamic_cast<Carriable&>(*RoomPlay::Hand().Carried());
    ASSERT_EQ(machine.entity().name, "coffee_maker");
    const auto target = CarryTarget::Find(engine::Camera::Main->ScreenPointToRay({398, 768 - 345}), machine.entity());
    ASSERT_TRUE(target);
    ASSERT_FALSE(machine.CheckIfCanPlace(target->foot));
    const Entity* shown = machine.ShownCause();
    ASSERT_TRUE(shown);
    EXPECT_GE(Refusals::PixelsBeyond(Refusals::Drawn(*shown), machine, target->foot), 0.02F * 768)
        << "the outline round " << shown->name << " is hidden by the machine";
}

} // namespace

} // namespace game
