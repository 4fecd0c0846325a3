#include "game/room/carry/WaitingPlace.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "game/foundation/Layers.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/carry/Footprint.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/PlacementCheck.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_set>
#include <vector>

namespace game {

namespace {

using engine::Collider;
using engine::kUp;
using engine::Physics;

/// The places tried lie on rings round the start point, this share of the screen's height apart, and as far apart
/// along each ring.
constexpr float kRingSpacing = 0.05F;
constexpr int kRings = 8;
/// Rings searched beyond the first place found on another level than the one aimed at, for one on that level.
constexpr int kRingsForTheLevel = 2;
/// Feet this near in height stand on the same level.
constexpr float kSameLevel = 0.1F;
/// At most this many places that pass the quick tests are put to the whole placement check.
constexpr int kMostJudged = 12;
/// The share of the screen at each side that is too near its edge for a thing to be seen whole.
constexpr float kMargin = 0.1F;
/// Interface units round the foot that the handles take up.
constexpr float kHandlesReach = 70;
/// What hides a thing from the camera: table tops and boards, furniture, pots, leaves and walls; not the unseen
/// blocks.
constexpr engine::LayerMask kSeenBodies{Layers::kSurface, Layers::kItem, Layers::kPlant, Layers::kFoliage,
                                        Layers::kWall};
/// A hit this near the point looked at is the surface that the point lies on.
constexpr float kClearance = 0.02F;
/// The share of another plant or thing that the new thing may hide, and the rows and columns of points looked at
/// across it.
constexpr float kHidden = 0.2F;
constexpr int kLooks = 5;
/// What a new thing waits apart from, where it can, rather than pot to pot: the things and plants that stand about.
constexpr engine::LayerMask kSpaced{Layers::kItem, Layers::kPlant};

/// The carried thing's body, moved so that its foot is at `foot`.
engine::Solid BodyAt(const Collider& body, Vec3 foot)
{
    engine::Solid shape = body.WorldShape();
    shape.center += foot - body.entity().Position();
    return shape;
}

bool IsWellInView(Vec2 pixel, Vec2 screen)
{
    const Vec2 share = pixel / screen;
    return glm::all(glm::greaterThan(share, Vec2(kMargin))) && glm::all(glm::lessThan(share, Vec2(1 - kMargin)));
}

/// A quick test that something holds the foot: what is held in the air over the floor or the rail is not worth judging.
bool StandsOnSomething(Vec3 foot, const Entity& thing)
{
    const engine::Ray down{foot + kUp * PlacementCheck::kLift, -kUp};
    return std::ranges::any_of(Physics::Get().RaycastAll(down, 2 * PlacementCheck::kLift, Layers::kSurface),
                               [&](const engine::Hit& hit) { return !hit.collider->entity().IsWithin(thing); });
}

/// A quick test of the footprint against the boxes of the bodies round it, as the placement check makes it, without
/// the exceptions for what stands on a carriable shelf: a place that fails it is passed over. With a `gap`, the other
/// things and plants must stand that far off, walls and furniture only clear.
bool IsClearOfBodies(const Collider& body, Vec3 foot, float gap)
{
    const Footprint print = Footprint::Of(body, foot);
    engine::Bounds way = PlacementCheck::WayOf(BodyAt(body, foot), foot);
    way.min -= Vec3(gap, 0, gap);
    way.max += Vec3(gap, 0, gap);
    return std::ranges::none_of(Physics::Get().Near(way, Layers::kObstacles), [&](const Collider* other) {
        const bool spaced = kSpaced.Contains(other->entity().layer);
        return !other->entity().IsWithin(body.entity()) &&
               print.Separation(Footprint::Of(*other)) < (spaced ? gap : -PlacementCheck::kTouch);
    });
}

/// The pot or base, the middle and the top of the body, which must be seen for the thing to be.
std::array<Vec3, 3> LookedAt(const engine::Solid& shape)
{
    constexpr float kNearBase = -0.6F;
    constexpr float kNearTop = 0.8F;
    return {shape.center + kUp * shape.halfExtents.y * kNearBase, shape.center,
            shape.center + kUp * shape.halfExtents.y * kNearTop};
}

/// Whether nothing stands between the camera and the body's base, middle and top.
bool IsInFullView(const Collider& body, Vec3 foot, const engine::View& view)
{
    return std::ranges::all_of(LookedAt(BodyAt(body, foot)), [&](Vec3 point) {
        const engine::Ray ray = view.RayThrough(Vec2(view.ToScreen(point)));
        const float distance = glm::dot(point - ray.origin, ray.direction) - kClearance;
        return distance > 0 &&
               std::ranges::none_of(Physics::Get().RaycastAll(ray, distance, kSeenBodies), [&](const engine::Hit& hit) {
                   return !hit.collider->entity().IsWithin(body.entity());
               });
    });
}

/// What the interface covers, but for the carried thing's own handles and badge, which go along with it.
std::vector<engine::Area> Panels(const Entity& thing, const Entity& handles)
{
    std::vector<engine::Area> panels;
    for (const auto& [element, area] : engine::Interface::Get().Blocking())
        if (!element->IsWithin(handles) && !element->IsWithin(thing))
            panels.push_back(area);
    return panels;
}

/// The plants that the player sees in the room, other than the thing itself.
std::vector<const Plant*> OtherPlants(const Entity& thing)
{
    std::vector<const Plant*> others;
    if (PlantsOnSceneCollection::Instance)
        for (const Ref<Plant>& placed : PlantsOnSceneCollection::Instance->collection)
            if (placed && placed->entity().IsActive() && !placed->entity().IsWithin(thing) &&
                SwitchFloorButton::Shows(placed->entity().Get<Collider>()))
                others.push_back(placed.Get());
    return others;
}

/// The things in view that the player may take next, other than the thing itself and the plants.
std::vector<const Carriable*> ThingsToTake(const Entity& thing)
{
    const std::unordered_set<const Entity*> askedFor = ThingsAskedFor();
    std::vector<const Carriable*> things;
    for (const Carriable* other : engine::Scene::Get().Root().FindAllInChildren<Carriable>())
        if (other->entity().IsActive() && other->IsMovable() && !other->entity().IsWithin(thing) &&
            !other->entity().Find<Plant>() && IsToTakeNext(other->entity(), askedFor) &&
            SwitchFloorButton::Shows(other->entity().Get<engine::Collider>()))
            things.push_back(other);
    return things;
}

/// What the other plants' badges cover at their places: they would hide a pot as a panel does, though the handles go
/// over them.
std::vector<engine::Area> Badges(const Entity& thing, const engine::View& view)
{
    std::vector<engine::Area> badges;
    for (const Plant* other : OtherPlants(thing))
        if (const SinglePlantInfoUI* badge = CarryNeighbours::BadgeOf(other))
            badges.push_back(badge->OnScreen(view));
    return badges;
}

/// Where the carried plant's badge would be drawn, at its place above the pot, were the plant moved by `moved`; nothing
/// for a thing that has none.
std::optional<engine::Area> OwnBadgeAt(const Entity& thing, Vec3 moved, const engine::View& view)
{
    const auto* badge = thing.Find<Plant>() ? thing.FindInChildren<SinglePlantInfoUI>() : nullptr;
    if (!badge)
        return std::nullopt;
    const engine::Area drawn = badge->OnScreen(view);
    const Vec2 shift = Vec2(view.ToScreen(badge->Anchor() + moved)) - Vec2(view.ToScreen(badge->Anchor()));
    return engine::Area{drawn.min + shift, drawn.max + shift};
}

/// The bodies that draw the thing, its leaves too, moved by `moved`.
std::vector<engine::Solid> SeenShapes(const Entity& thing, Vec3 moved)
{
    std::vector<engine::Solid> shapes;
    for (const Collider* part : thing.FindAllInChildren<Collider>())
        if (Layers::kPointable.Contains(part->entity().layer) && part->IsActiveAndEnabled()) {
            shapes.push_back(part->WorldShape());
            shapes.back().center += moved;
        }
    return shapes;
}

bool Covers(std::span<const engine::Area> areas, Vec2 pixel)
{
    return std::ranges::any_of(areas, [&](const engine::Area& area) { return area.Contains(pixel); });
}

/// Whether the interface and the badges leave the thing there free to be seen, and the interface its handles round it
/// free to be pressed.
bool IsClearOfPanels(const Collider& body, Vec3 foot, const engine::View& view, std::span<const engine::Area> panels,
                     std::span<const engine::Area> badges)
{
    const float reach = kHandlesReach * engine::Canvas::PixelsPerUnit();
    const auto [base, middle, top] = LookedAt(BodyAt(body, foot));
    const Vec2 seenFoot(view.ToScreen(foot));
    const Vec2 seenTop(view.ToScreen(top));
    for (const Vec2& pixel : {seenFoot, Vec2(view.ToScreen(base)), Vec2(view.ToScreen(middle)), seenTop})
        if (Covers(panels, pixel) || Covers(badges, pixel))
            return false;
    for (const Vec2& pixel :
         {seenFoot + Vec2(reach, 0), seenFoot - Vec2(reach, 0), seenTop + Vec2(0, reach), seenFoot - Vec2(0, reach)})
        if (Covers(panels, pixel))
            return false;
    return true;
}

/// How much of what the `behind` shapes show in their box on the screen the `before` shapes hide, or the badge `over`
/// them covers.
float ShareHidden(std::span<const engine::Solid> behind, const engine::Area& onScreen,
                  std::span<const engine::Solid> before, const engine::View& view,
                  const std::optional<engine::Area>& over = std::nullopt)
{
    const auto nearest = [](std::span<const engine::Solid> solids, const engine::Ray& ray, float distance) {
        for (const engine::Solid& solid : solids)
            if (const auto touch = solid.Intersect(ray, distance))
                distance = touch->distance;
        return distance;
    };
    int shown = 0;
    int hidden = 0;
    for (int row = 0; row < kLooks; ++row)
        for (int column = 0; column < kLooks; ++column) {
            const Vec2 share = (Vec2(column, row) + 0.5F) / static_cast<float>(kLooks);
            const Vec2 pixel = onScreen.min + onScreen.Size() * share;
            const engine::Ray ray = view.RayThrough(pixel);
            const float distance = nearest(behind, ray, engine::View::kFarPlane);
            if (distance == engine::View::kFarPlane)
                continue;
            ++shown;
            hidden += (over && over->Contains(pixel)) || nearest(before, ray, distance) < distance ? 1 : 0;
        }
    return shown == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(shown);
}

} // namespace

/// From the best to the least that will do.
const std::array<WaitingPlace::Standard, 4> WaitingPlace::kStandards{{
    {.gap = WaitingPlace::kApart, .hidesNothing = true},
    {.gap = -PlacementCheck::kTouch, .hidesNothing = true},
    {.gap = WaitingPlace::kApart, .hidesNothing = false},
    {.gap = -PlacementCheck::kTouch, .hidesNothing = false},
}};

WaitingPlace::WaitingPlace(const IMovable& carried, const engine::View& view, const Entity& handles)
    : carried(carried), view(view), panels(Panels(carried.entity(), handles)), badges(Badges(carried.entity(), view))
{
    for (const Plant* other : OtherPlants(carried.entity()))
        plants.push_back({.shapes = SeenShapes(other->entity(), Vec3(0)),
                          .onScreen = BodyOnScreen(other->entity(), view, Vec3(0)),
                          .badge = CarryNeighbours::BadgeOf(other)});
    for (const Carriable* other : ThingsToTake(carried.entity()))
        things.push_back(
            {.shapes = SeenShapes(other->entity(), Vec3(0)), .onScreen = BodyOnScreen(other->entity(), view, Vec3(0))});
}

bool WaitingPlace::Shows(Vec3 foot) const
{
    const Collider& body = carried.entity().Get<Collider>();
    return IsInFullView(body, foot, view) && IsClearOfPanels(body, foot, view, panels, badges);
}

bool WaitingPlace::HidesNoPlant(Vec3 foot) const
{
    const Entity& thing = carried.entity();
    const Vec3 moved = foot - thing.Position();
    const engine::Area seen = BodyOnScreen(thing, view, moved);
    const std::vector<engine::Solid> shapes = SeenShapes(thing, moved);
    // A badge at its place gives way to a plant in the hand, as it is drawn there, lifted a little, that reaches into
    // it, and can no longer be read: the new plant glides there from the start point, and a badge that has given way to
    // it on the way comes back only once clear of it.
    const Plant* plant = thing.Find<Plant>();
    const engine::Area outline =
        plant ? BodyOnScreen(*plant, view, moved + kUp * PlacementCheck::kLift) : engine::Area{};
    return std::ranges::none_of(plants, [&](const SeenPlant& other) {
        if (plant && other.badge && MeetsTheOutline(*other.badge, outline, view))
            return true;
        return !other.onScreen.Within(seen).IsEmpty() &&
               ShareHidden(other.shapes, other.onScreen, shapes, view) > kHidden;
    });
}

bool WaitingPlace::HidesNothingToTake(Vec3 foot) const
{
    const Entity& thing = carried.entity();
    const Vec3 moved = foot - thing.Position();
    const engine::Area seen = BodyOnScreen(thing, view, moved);
    const std::vector<engine::Solid> shapes = SeenShapes(thing, moved);
    const std::optional<engine::Area> badge = OwnBadgeAt(thing, moved, view);
    return std::ranges::none_of(things, [&](const SeenThing& other) {
        const bool near = !other.onScreen.Within(seen).IsEmpty() || (badge && !other.onScreen.Within(*badge).IsEmpty());
        return near && ShareHidden(other.shapes, other.onScreen, shapes, view, badge) > kHidden;
    });
}

bool WaitingPlace::Meets(Vec3 foot, const Standard& standard) const
{
    return IsClearOfBodies(carried.entity().Get<Collider>(), foot, standard.gap) &&
           (!standard.hidesNothing || (HidesNoPlant(foot) && HidesNothingToTake(foot)));
}

std::optional<Vec3> WaitingPlace::Instead(Vec2 startPoint, Vec3 foot, bool fits) const
{
    // Only a place that does better than the start point is worth the move.
    const auto kept =
        fits ? std::ranges::find_if(kStandards, [&](const Standard& standard) { return Meets(foot, standard); })
             : kStandards.end();
    for (auto standard = kStandards.begin(); standard != kept; ++standard)
        if (const auto place = Near(startPoint, foot.y, *standard))
            return place;
    return std::nullopt;
}

std::optional<Vec3> WaitingPlace::Near(Vec2 startPoint, float level, const Standard& standard) const
{
    const Entity& thing = carried.entity();
    const Vec2 screen(view.size);
    const float spacing = kRingSpacing * screen.y;
    int judged = 0;
    // A place on another level, the floor before a table aimed at, serves only where the level aimed at has none a
    // little further round.
    std::optional<Vec3> elsewhere;
    int elsewhereRing = 0;
    for (int ring = 1; ring <= kRings && !(elsewhere && ring > elsewhereRing + kRingsForTheLevel); ++ring) {
        const float radius = spacing * static_cast<float>(ring);
        const int places = static_cast<int>(std::ceil(2 * engine::kPi * radius / spacing));
        for (int place = 0; place < places; ++place) {
            // Starting straight below, where the room comes nearer the camera, and sideways from there.
            const int step = (place + 1) / 2 * (place % 2 == 0 ? 1 : -1);
            const float angle =
                -engine::kPi / 2 + 2 * engine::kPi * static_cast<float>(step) / static_cast<float>(places);
            const Vec2 pixel = startPoint + Vec2(std::cos(angle), std::sin(angle)) * radius;
            if (!IsWellInView(pixel, screen))
                continue;
            const auto target = CarryTarget::Find(view.RayThrough(pixel), thing);
            if (!target || target->wall || !IsWellInView(Vec2(view.ToScreen(target->foot)), screen))
                continue;
            const Vec3 foot = target->foot;
            if (!StandsOnSomething(foot, thing) || !Meets(foot, standard) || !Shows(foot))
                continue;
            if (carried.CouldStandAt(foot)) {
                if (std::abs(foot.y - level) < kSameLevel)
                    return foot;
                if (!elsewhere) {
                    elsewhere = foot;
                    elsewhereRing = ring;
                }
                continue;
            }
            if (++judged == kMostJudged)
                return elsewhere;
        }
    }
    return elsewhere;
}

} // namespace game
