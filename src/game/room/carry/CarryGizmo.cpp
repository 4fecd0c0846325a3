#include "game/room/carry/CarryGizmo.h"

#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/render/Screen.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Visual.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace game {

namespace {

/// A handle takes presses a little beyond its edge.
constexpr float kReach = 1.2F;
constexpr float kHoverZoom = 1.12F;
/// Seconds of one swell of the handles that free the hand, how many there are, and how far they swell.
constexpr float kBeat = 0.32F;
constexpr int kBeats = 2;
constexpr float kBeckonZoom = 1.3F;

/// Interface units. What a handle and its name take up and leave between them and the thing.
constexpr float kRadius = CarryGizmo::kDisc / 2;
constexpr float kNameHeight = 30;
constexpr float kClearance = 14;
constexpr float kSpacing = 6;
constexpr float kSide = 118;
/// From the near handle's middle to the far one's.
constexpr float kStep = kRadius + kNameHeight + kSpacing + kRadius;
/// Kept free at the top of the screen, for the score. Where no way round the thing is open, the handles keep clear of a
/// band as high as the plant tray at the bottom too (its top stands 178 up).
constexpr float kBottomBand = 195;
constexpr float kTopBand = 110;
/// How much a way round the thing is liked less, in discs' worth of covering, for each step in its rank.
constexpr float kRankWeight = 0.02F;
/// Where every way lies over the carried plant's own badge, how much more covering it counts than covering anything
/// else.
constexpr float kOwnBadgeWeight = 40;
/// How much a handle is liked less, in discs' worth of covering, for each disc's width that it lies farther from the
/// thing than it need: players look for the handles close round what they picked up, and a far place is worse than a
/// near one that covers a little.
constexpr float kDistanceWeight = 0.5F;
/// How much less a handle that hugs the thing is liked, in discs' worth of covering, where the carried plant's own
/// badge stands between them.
constexpr float kBeyondBadgeWeight = 1;
/// How far a handle may lie beyond the nearest place for free, as a share of the thing's larger side on the screen:
/// round a tall lamp the handles may stand back a little, round a cup they keep close.
constexpr float kFreeReach = 0.5F;
/// Units from the thing's edge within which every handle's disc begins where a way round the thing keeps them so near:
/// players look for the handles round what they picked up, not across the room. Such a way is taken unless it covers
/// this many discs' worth more of what stands round the thing than the best way of all.
constexpr float kNearReach = 75;
constexpr float kNearMargin = 0.25F;
/// The handles stay where they are until another way covers this many discs' worth less.
constexpr float kKeepMargin = 0.5F;
/// How many ways the arcs round the thing face, evenly round it, and how far apart their handles stand, in degrees.
constexpr int kFacings = 24;
constexpr float kSpreads[] = {40, 55, 70, 90};
/// The arcs come after the handles' places below or above the thing, which players know.
constexpr float kArcRank = 20;
/// The most handles that hang in a column beside a thing shorter than the column, and how much less a longer one is
/// liked: two discs' worth of covering.
constexpr std::size_t kShortColumn = 3;
constexpr float kLongColumnRank = 100;
/// Units from the thing's edge to the middle of a handle as near it as a handle may be.
constexpr float kNearest = kClearance + kRadius;

struct Layout {
    float nearY, farY, sideY;
    /// How far the handles reach from the thing's edge.
    float depth;
};

/// Heights from the thing's edge, upwards; the names always hang below their discs.
constexpr Layout kBelow{-(kClearance + kRadius), -(kClearance + kRadius + kStep), -(kClearance + kRadius + kStep / 2),
                        kClearance + kRadius + kStep + kRadius + kNameHeight};
constexpr Layout kAbove{kClearance + kNameHeight + kRadius, kClearance + kNameHeight + kRadius + kStep,
                        kClearance + kNameHeight + kRadius + kStep / 2, kClearance + kNameHeight + kStep + 2 * kRadius};

bool Covers(const Entity& handle, Vec2 screenPoint)
{
    if (!handle.IsActive())
        return false;
    const engine::Area area = handle.Get<engine::Rect>().ScreenArea();
    return glm::distance(area.Center(), screenPoint) <= area.Size().x / 2 * kReach;
}

float Overlap(const engine::Area& a, const engine::Area& b)
{
    return a.Within(b).Extent();
}

engine::Area Joined(const engine::Area& a, const engine::Area& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// A place for a handle, the handle shown there if any, and what its disc and its name take up round its middle, in
/// units.
struct Shown {
    Entity* handle = nullptr;
    engine::Area disc, name;

    float HalfWidth() const { return std::max({-disc.min.x, disc.max.x, -name.min.x, name.max.x}); }
};

/// One way of laying the handles out round the thing: where each goes from a point on the thing's edge.
struct Way {
    int id = 0;
    Vec2 origin{0};                                   ///< Pixels.
    std::vector<std::pair<const Shown*, Vec2>> spots; ///< Units.
    /// How much less it is liked than the handles straight below the thing, which the eye looks for first.
    float rank = 0;
};

/// Below or above, as the handles have always stood.
Way Stacked(int id, const Layout& layout, Vec2 origin, float rank, const Shown* move, const Shown* rotate,
            const Shown* left, const Shown* next, const Shown* place)
{
    Way way{id, origin, {}, rank};
    const auto put = [&](const Shown* shown, float x, float y) {
        if (shown)
            way.spots.emplace_back(shown, Vec2(x, y));
    };
    put(move, 0, layout.nearY);
    put(rotate, 0, layout.farY);
    put(left, -kSide, layout.sideY);
    // With a way to a lamp's other light the right takes two, at the heights of the middle two.
    put(next, kSide, layout.nearY);
    put(place, kSide, next ? layout.farY : layout.sideY);
    return way;
}

/// The height of a column's top handle over its middle, where the column's middle is that of the thing: a name hangs
/// below its disc, so the middle is a little above the disc's.
float ColumnTop(std::size_t count)
{
    return (float(count) - 1) / 2 * kStep + (kNameHeight + CarryGizmo::kNameGap) / 2;
}

float WidestOf(const std::vector<const Shown*>& column)
{
    float half = 0;
    for (const Shown* shown : column)
        half = std::max(half, shown->HalfWidth());
    return half;
}

/// What a ring puts next to the thing: a handle below it and one above it, and a column to each side.
struct RingSides {
    const Shown* below = nullptr;
    const Shown* above = nullptr;
    std::vector<const Shown*> right, left;
};

/// The handles shared out over the sides that `sides` names: below (1), above (2), right (4) and left (8). Below and
/// above take one each, Move first, then Turn; the columns the rest, Set down to the right and the other to the left
/// where both are free. Nothing where the columns would be needed and neither side is free.
std::optional<RingSides> RingOn(int sides, const Shown* move, const Shown* rotate, const Shown* left, const Shown* next,
                                const Shown* place)
{
    std::vector<const Shown*> rest;
    for (const Shown* shown : {move, rotate, place, next, left})
        if (shown)
            rest.push_back(shown);
    RingSides ring;
    const auto take = [&] {
        const Shown* first = rest.front();
        rest.erase(rest.begin());
        return first;
    };
    if (sides & 1 && !rest.empty())
        ring.below = take();
    if (sides & 2 && !rest.empty())
        ring.above = take();
    const bool right = sides & 4;
    const bool leftFree = sides & 8;
    if (!rest.empty() && !right && !leftFree)
        return std::nullopt;
    for (const Shown* shown : rest) {
        const bool goesLeft = !right || (leftFree && (shown == left || shown == rotate));
        (goesLeft ? ring.left : ring.right).push_back(shown);
    }
    return ring;
}

/// Round the thing, each handle as near it as it may stand, the columns clear of the handles below and above: this
/// keeps them closest round a small thing. The columns are centred on the thing's middle, or hang from it, over what
/// lies before the thing rather than behind it. A column of more than three that hangs on far below the thing lays its
/// last handles out on the room, where players take them for another's: it is liked less than the ways round it.
Way Ring(int id, const engine::Area& thing, float unit, const RingSides& sides, bool hanging)
{
    Way way{id, thing.Center(), {}, 0};
    const Vec2 half = thing.Size() / (2 * unit);
    float middle = 0;
    for (const auto& [shown, y] : {std::pair(sides.below, kBelow.nearY - half.y), {sides.above, half.y + kAbove.nearY}})
        if (shown) {
            way.spots.emplace_back(shown, Vec2(0, y));
            middle = std::max(middle, shown->HalfWidth());
        }
    const float inner = std::max(half.x + kClearance, middle + kSpacing);
    for (const auto& [column, side] : {std::pair(&sides.right, 1.0F), {&sides.left, -1.0F}}) {
        if (hanging && column->size() > kShortColumn && float(column->size() - 1) * kStep > 2 * half.y)
            way.rank = kLongColumnRank;
        const float top = hanging ? ColumnTop(1) : ColumnTop(column->size());
        for (std::size_t i = 0; i < column->size(); ++i)
            way.spots.emplace_back((*column)[i], Vec2(side * (inner + WidestOf(*column)), top - float(i) * kStep));
    }
    return way;
}

/// Where a handle stands on the way out from the thing's middle at that angle: as near as it may, with its disc and
/// its name clear of the thing. Units from the middle; `half` is half the thing's size.
Vec2 OutTo(Vec2 half, const Shown& shown, float angle, float further)
{
    const Vec2 way{std::cos(angle), std::sin(angle)};
    const engine::Area box = Joined(shown.disc, shown.name);
    const Vec2 keep = half + kClearance + further;
    // It is clear once it is past the thing on either side or above or below it: the nearest of those.
    float out = std::numeric_limits<float>::max();
    constexpr float kAlong = 1e-3F;
    if (way.x > kAlong)
        out = std::min(out, (keep.x - box.min.x) / way.x);
    if (way.x < -kAlong)
        out = std::min(out, (-keep.x - box.max.x) / way.x);
    if (way.y > kAlong)
        out = std::min(out, (keep.y - box.min.y) / way.y);
    if (way.y < -kAlong)
        out = std::min(out, (-keep.y - box.max.y) / way.y);
    return way * std::max(out, 0.0F);
}

/// On an arc round the thing, each handle as near it as it may stand, the arc's middle facing that way and its
/// handles `spread` apart: so the handles hug the thing and leave its other sides free for what stands next to it.
/// Across the arc they keep one order as the player sees it, the switch or Put away on the left and Set down on the
/// right. Nothing where the handles would lie on one another even a little way further out.
std::optional<Way> Arc(int id, const engine::Area& thing, float unit, const std::vector<const Shown*>& across,
                       float facing, float spread, float rank)
{
    const Vec2 half = thing.Size() / (2 * unit);
    const float middle = (float(across.size()) - 1) / 2;
    // Above the thing the arc runs from left to right the other way round.
    const float turn = std::sin(facing) > 0.1F ? -1.0F : 1.0F;
    for (const float further : {0.0F, kSpacing * 2, kSpacing * 4, kSpacing * 6}) {
        Way way{id, thing.Center(), {}, rank};
        std::vector<engine::Area> taken;
        bool clear = true;
        for (std::size_t i = 0; i < across.size() && clear; ++i) {
            const Vec2 at = OutTo(half, *across[i], facing + turn * (float(i) - middle) * spread, further);
            const engine::Area box{at + Joined(across[i]->disc, across[i]->name).min,
                                   at + Joined(across[i]->disc, across[i]->name).max};
            clear = std::ranges::none_of(
                taken, [&](const engine::Area& other) { return !box.Grown(kSpacing / 2).Within(other).IsEmpty(); });
            taken.push_back(box.Grown(kSpacing / 2));
            way.spots.emplace_back(across[i], at);
        }
        if (clear)
            return way;
    }
    return std::nullopt;
}

/// Beside the thing, in two columns: Move and Turn next to it, the rest beyond them, each column centred on the
/// thing's middle.
Way Beside(int id, float side, Vec2 origin, float rank, const std::vector<const Shown*>& nearColumn,
           const std::vector<const Shown*>& farColumn)
{
    Way way{id, origin, {}, rank};
    const float nearX = kClearance + WidestOf(nearColumn);
    const float farX = nearX + WidestOf(nearColumn) + kSpacing + WidestOf(farColumn);
    for (const auto& [column, x] : {std::pair(&nearColumn, nearX), {&farColumn, farX}}) {
        for (std::size_t i = 0; i < column->size(); ++i)
            way.spots.emplace_back((*column)[i], Vec2(side * x, ColumnTop(column->size()) - float(i) * kStep));
    }
    return way;
}

/// How many ways out from the thing's middle a handle that hugs it may stand, how much further out than as near as it
/// may it may stand too, in units, and how many ways the ring of such handles may open.
constexpr int kHugTurns = 32;
constexpr float kHugFurther[] = {0, 20, 40};
constexpr int kHugOpenings = 8;
/// How much less a ring of such handles is liked, in discs' worth of covering, where Set down comes left of the switch
/// or Put away.
constexpr float kCrossedWeight = 0.5F;

/// Each handle where it costs least round the thing, as near it as it may stand or a little further out, the handles
/// one after another round it in the order they keep across an arc, none on another: so they hug the thing wherever
/// only single spots round it are free, as beside a plant that waits among the things on the floor. `cost` tells what
/// a handle costs at a spot, in units from the thing's middle, or that it may not stand there.
std::optional<Way> Hug(int id, const engine::Area& thing, float unit, const std::vector<const Shown*>& across,
                       float rank, float crossed, const std::function<std::optional<float>(const Shown&, Vec2)>& cost)
{
    struct Spot {
        float angle;
        Vec2 at;
        engine::Area box;
        float cost;
    };
    const Vec2 half = thing.Size() / (2 * unit);
    std::vector<std::vector<Spot>> spots(across.size());
    for (std::size_t i = 0; i < across.size(); ++i)
        for (int turn = 0; turn < kHugTurns; ++turn) {
            const float angle = 2 * engine::kPi * float(turn) / float(kHugTurns);
            for (const float further : kHugFurther) {
                const Vec2 at = OutTo(half, *across[i], angle, further);
                if (const std::optional<float> paid = cost(*across[i], at)) {
                    const engine::Area box = Joined(across[i]->disc, across[i]->name);
                    spots[i].push_back(
                        {angle, at, engine::Area{at + box.min, at + box.max}.Grown(kSpacing / 2), *paid});
                }
            }
        }
    if (std::ranges::any_of(spots, &std::vector<Spot>::empty))
        return std::nullopt;
    const auto apart = [](const Spot& a, const Spot& b) { return a.box.Within(b.box).IsEmpty(); };

    std::optional<Way> best;
    float bestCost = std::numeric_limits<float>::max();
    // Round one way or the other from where the ring opens, each handle further round than the one before it.
    for (const float round : {1.0F, -1.0F})
        for (int opening = 0; opening < kHugOpenings; ++opening) {
            const float from = 2 * engine::kPi * float(opening) / float(kHugOpenings);
            const auto along = [&](const Spot& spot) {
                return std::fmod(round * (spot.angle - from) + 4 * engine::kPi, 2 * engine::kPi);
            };
            constexpr float kNone = std::numeric_limits<float>::max();
            std::vector<std::vector<float>> paid(across.size());
            std::vector<std::vector<int>> before(across.size());
            for (std::size_t i = 0; i < across.size(); ++i) {
                paid[i].assign(spots[i].size(), kNone);
                before[i].assign(spots[i].size(), -1);
                for (std::size_t s = 0; s < spots[i].size(); ++s) {
                    const Spot& spot = spots[i][s];
                    if (along(spot) == 0)
                        continue;
                    if (i == 0) {
                        paid[i][s] = spot.cost;
                        continue;
                    }
                    for (std::size_t p = 0; p < spots[i - 1].size(); ++p)
                        if (paid[i - 1][p] != kNone && paid[i - 1][p] + spot.cost < paid[i][s] &&
                            along(spots[i - 1][p]) < along(spot) && apart(spots[i - 1][p], spot)) {
                            paid[i][s] = paid[i - 1][p] + spot.cost;
                            before[i][s] = int(p);
                        }
                }
            }
            const auto last = std::ranges::min_element(paid.back());
            if (last == paid.back().end() || *last == kNone || *last >= bestCost)
                continue;
            std::vector<const Spot*> chosen(across.size());
            for (int i = int(across.size()) - 1, s = int(last - paid.back().begin()); i >= 0; s = before[i][s], --i)
                chosen[i] = &spots[i][s];
            // Across the ring the switch or Put away stays on the left and Set down on the right where it can.
            const float total = *last + (chosen.front()->at.x > chosen.back()->at.x ? crossed : 0);
            if (total >= bestCost)
                continue;
            bool clear = true;
            for (std::size_t a = 0; a < chosen.size() && clear; ++a)
                for (std::size_t b = a + 1; b < chosen.size() && clear; ++b)
                    clear = apart(*chosen[a], *chosen[b]);
            if (!clear)
                continue;
            bestCost = total;
            best = Way{id, thing.Center(), {}, rank};
            for (std::size_t i = 0; i < across.size(); ++i)
                best->spots.emplace_back(across[i], chosen[i]->at);
        }
    return best;
}

} // namespace

float CarryGizmo::Neighbour::Covered(const engine::Area& area) const
{
    return weight * (shape ? shape->Covered(area) : Overlap(area, box));
}

int CarryGizmo::CanvasOrder() const
{
    for (const Entity* above = &entity(); above; above = above->Parent())
        if (const auto* canvas = above->Find<engine::Canvas>())
            return canvas->order;
    return 0;
}

void CarryGizmo::Show(const engine::Area& thing, const Offer& offer, std::span<const engine::Area> boxes)
{
    Show(thing, offer, [boxes] {
        std::vector<Neighbour> others;
        for (const engine::Area& box : boxes)
            others.push_back({box});
        return others;
    });
}

void CarryGizmo::Show(const engine::Area& thing, const Offer& offer, const Around& around,
                      const std::optional<OwnBadge>& ownBadge)
{
    entity().SetActive(true);
    const auto offered = [&](bool wanted) { return offer.handles && wanted; };
    move->SetActive(offered(true));
    place->SetActive(offered(true));
    ShowPlace(offer.refused ? placeRefused : placeFree);
    rotate->SetActive(offered(offer.rotate));
    remove->SetActive(offered(offer.remove && !offer.sendsBack));
    sendBack->SetActive(offered(offer.remove && offer.sendsBack));
    toggleOn->SetActive(offered(offer.toggleOn));
    toggleOff->SetActive(offered(offer.toggleOff));
    toggleNext->SetActive(offered(offer.toggleNext));
    moveArrows->SetActive(!offer.handles && offer.dragged == MoveState::Move);
    rotateArrows->SetActive(!offer.handles && offer.dragged == MoveState::Rotate);

    auto& rect = entity().Get<engine::Rect>();
    const float unit = engine::Canvas::PixelsPerUnit();
    const Vec2 screen(engine::Screen::Size());
    const float middle = (thing.min.x + thing.max.x) / 2;
    moveArrows->SetLocalPosition(Vec3(0));
    rotateArrows->SetLocalPosition(Vec3(0));
    emptyPlaces.clear();
    if (!offer.handles) {
        rect.SetScreenPosition({middle, thing.min.y});
        chosen = -1;
        return;
    }

    const std::initializer_list<Ref<Entity>> all{move,     rotate,    remove,     sendBack,
                                                 toggleOn, toggleOff, toggleNext, place};
    for (const Ref<Entity>& handle : all)
        handle->Get<engine::Rect>().zoom = 1;
    // What each handle takes up is measured as it is drawn, names and all, in the player's language. Each place keeps
    // what the widest handle that took it needs, for as long as the thing is held: one that goes leaves its place
    // empty, one that comes takes its own, and none of the others moves under the pointer. Only a device in a story
    // room can be switched, and only there is it never removed: they share the left.
    const std::array<std::vector<Ref<Entity>>, kPlaces> holders{
        {{move}, {rotate}, {remove, sendBack, toggleOn, toggleOff}, {toggleNext}, {place}}};
    std::array<Shown, kPlaces> shown{};
    for (std::size_t at = 0; at < kPlaces; ++at) {
        const bool switches = toggleOn->IsActive() || toggleOff->IsActive();
        for (const Ref<Entity>& handle : holders[at]) {
            const bool isSwitch = handle == toggleOn || handle == toggleOff;
            // A switch takes the place of the other, and a lamp with two lights keeps room for the way between them.
            if (!handle->IsActive() && !(isSwitch && switches) && !(handle == toggleNext && offer.nextLight))
                continue;
            if (handle->IsActive())
                shown[at].handle = handle.Get();
            const engine::Area disc = handle->Get<engine::Rect>().ScreenArea();
            const engine::Area name = handle->Children().back()->Get<engine::Rect>().ScreenArea();
            const Vec2 centre = disc.Center();
            const Extent measured{{(disc.min - centre) / unit, (disc.max - centre) / unit},
                                  {(name.min - centre) / unit, (name.max - centre) / unit}};
            kept[at] = kept[at] ? Extent{Joined(kept[at]->disc, measured.disc), Joined(kept[at]->name, measured.name)}
                                : measured;
        }
        if (kept[at]) {
            shown[at].disc = kept[at]->disc;
            shown[at].name = kept[at]->name;
        }
    }
    const auto find = [&](std::size_t at) -> const Shown* { return kept[at] ? &shown[at] : nullptr; };
    const Shown* onMove = find(0);
    const Shown* onRotate = find(1);
    const Shown* left = find(2);
    const Shown* next = find(3);
    const Shown* onPlace = find(4);

    const Vec2 below{middle, thing.min.y};
    const Vec2 above{middle, thing.max.y};
    std::vector<Way> ways;
    // Never moved sideways off the thing: players take a ring of handles beside it for the handles of something else.
    ways.push_back(Stacked(0, kBelow, below, 0, onMove, onRotate, left, next, onPlace));
    ways.push_back(Stacked(10, kAbove, above, 1.5F, onMove, onRotate, left, next, onPlace));
    std::vector<const Shown*> nearColumn{onMove};
    if (onRotate)
        nearColumn.push_back(onRotate);
    std::vector<const Shown*> farColumn;
    for (const Shown* beyond : {next, onPlace, left})
        if (beyond)
            farColumn.push_back(beyond);
    const float middleY = (thing.min.y + thing.max.y) / 2;
    ways.push_back(Beside(20, 1, {thing.max.x, middleY}, 3, nearColumn, farColumn));
    ways.push_back(Beside(21, -1, {thing.min.x, middleY}, 3, nearColumn, farColumn));
    // Rings on every choice of the thing's sides, so that a side where something stands can be left free.
    for (int sides = 1; sides < 16; ++sides)
        if (const std::optional<RingSides> ring = RingOn(sides, onMove, onRotate, left, next, onPlace)) {
            ways.push_back(Ring(30 + sides, thing, unit, *ring, false));
            if (std::max(ring->left.size(), ring->right.size()) > 1)
                ways.push_back(Ring(50 + sides, thing, unit, *ring, true));
        }

    // Arcs facing every way round the thing, tight and wide, so that the handles can leave free the side where
    // something stands next to it.
    std::vector<const Shown*> across;
    for (const Shown* shown : {left, onMove, onRotate, next, onPlace})
        if (shown)
            across.push_back(shown);
    for (int facing = 0; facing < kFacings; ++facing)
        for (int spread = 0; spread < int(std::size(kSpreads)); ++spread) {
            const float angle = 2 * engine::kPi * float(facing) / float(kFacings) - engine::kPi / 2;
            // Below the thing first, as the eye looks for them there, then round either way.
            const float round = float(std::min(facing, kFacings - facing)) / float(kFacings / 2);
            if (std::optional<Way> arc = Arc(100 + facing * 10 + spread, thing, unit, across, angle,
                                             kSpreads[spread] * engine::kPi / 180, kArcRank + 2 * round))
                ways.push_back(std::move(*arc));
        }
    // The handles that hugged the thing keep those spots round it as it is carried, while they stay about as good as
    // the best.
    if (hugged.size() == across.size()) {
        Way kept{kKeptHug, thing.Center(), {}, kArcRank};
        for (std::size_t i = 0; i < across.size(); ++i)
            kept.spots.emplace_back(across[i], hugged[i]);
        ways.push_back(std::move(kept));
    }

    // A way is open if it keeps every handle on the screen, below the score at the top, off the thing, and clear of
    // the interface drawn over the handles, under which they could be neither seen nor pressed; of those the one
    // that covers least of the others is taken.
    const engine::Area open{{0, 0}, {screen.x, screen.y - kTopBand * unit}};
    const std::vector<engine::Area> overHandles = engine::Interface::Get().CoveredAreas(CanvasOrder());
    const auto boxesOf = [&](const Way& way) {
        std::vector<engine::Area> boxes;
        for (const auto& [handle, at] : way.spots)
            for (const engine::Area& part : {handle->disc, handle->name})
                boxes.push_back({way.origin + (at + part.min) * unit, way.origin + (at + part.max) * unit});
        return boxes;
    };
    const auto isOpenBox = [&](const engine::Area& box) {
        return box.Within(open) == box && box.Within(thing).IsEmpty() &&
               std::ranges::none_of(overHandles, [&](const engine::Area& card) { return !box.Within(card).IsEmpty(); });
    };
    const auto isOpen = [&](const std::vector<engine::Area>& boxes) { return std::ranges::all_of(boxes, isOpenBox); };
    // Beside it, where that would lie over its plant's own badge, which stands beside the top of the plant where it
    // would cover its neighbours: lower, over what lies before it. Offered wherever the badge may come to stand there,
    // so that the handles may keep that way while it takes another form.
    if (ownBadge)
        for (const float side : {1.0F, -1.0F}) {
            const Way level =
                Beside(0, side, {side > 0 ? thing.max.x : thing.min.x, middleY}, 0, nearColumn, farColumn);
            if (std::ranges::none_of(boxesOf(level),
                                     [&](const engine::Area& box) { return !box.Within(ownBadge->reach).IsEmpty(); }))
                continue;
            for (int lower = 1; lower <= 2; ++lower)
                ways.push_back(Beside(side > 0 ? 20 + 2 * lower : 21 + 2 * lower, side,
                                      {level.origin.x, middleY - float(lower) * kStep / 2 * unit}, 3 + float(lower),
                                      nearColumn, farColumn));
        }
    struct Open {
        const Way* way;
        std::vector<engine::Area> boxes;
        float covered = 0;
    };
    std::vector<Open> candidates;
    std::optional<Way> hug;
    for (const Way& way : ways)
        if (std::vector<engine::Area> boxes = boxesOf(way); isOpen(boxes))
            candidates.push_back({&way, std::move(boxes)});
    const auto findKept = [&] {
        return std::ranges::find(candidates, chosen, [](const Open& entry) { return entry.way->id; });
    };
    const Way* best = nullptr;
    // While the thing stands still, the handles keep their way round it as long as it is open, and what lies round it
    // need not even be looked at while the view moves. Once the view has come to rest they look round once more, as
    // what stands round a new plant that has glided to where it waits has settled only then, and again whenever its
    // plant's badge has come under them; but never while the pointer is on one of them, which would leave it as the
    // player reaches for it.
    const Vec2 pointer = engine::Devices::Get().PointerPosition();
    const bool aimedAt = std::ranges::any_of(all, [&](const Ref<Entity>& handle) { return Covers(*handle, pointer); });
    const auto onOwnBadge = [&](const std::vector<engine::Area>& boxes) {
        return ownBadge && std::ranges::any_of(
                               boxes, [&](const engine::Area& box) { return !box.Within(ownBadge->drawn).IsEmpty(); });
    };
    // Pixels: the thing is seen where it was in the last frame, so the view has not moved.
    constexpr float kSame = 1;
    const bool seenStill = lastSeen && glm::all(glm::lessThanEqual(glm::abs(lastSeen->min - thing.min), Vec2(kSame))) &&
                           glm::all(glm::lessThanEqual(glm::abs(lastSeen->max - thing.max), Vec2(kSame)));
    lastSeen = thing;
    const bool looksRound = !aimedAt && seenStill && !std::exchange(lookedRoundAtRest, true);
    if (!seenStill)
        lookedRoundAtRest = false;
    if (const auto kept = findKept(); offer.stays && kept != candidates.end() &&
                                      (aimedAt || !seenStill || !(looksRound || onOwnBadge(kept->boxes)))) {
        best = kept->way;
    } else {
        const auto reach = [&](const Open& candidate) {
            float farthest = 0;
            for (const auto& [handle, at] : candidate.way->spots) {
                const Vec2 centre = candidate.way->origin + at * unit;
                farthest = std::max(farthest,
                                    glm::distance(centre, glm::clamp(centre, thing.min, thing.max)) - kRadius * unit);
            }
            return farthest;
        };
        const std::vector<Neighbour> others = around ? around() : std::vector<Neighbour>{};
        const float discArea = kDisc * kDisc * unit * unit;
        const float freeReach = kFreeReach * std::max(thing.Size().x, thing.Size().y);
        // What a handle costs with its middle there, for lying that much further from the thing than it need.
        const auto farCost = [&](Vec2 centre, float free) {
            const float away = glm::distance(centre, glm::clamp(centre, thing.min, thing.max)) - free;
            return kDistanceWeight * discArea * std::max(0.0F, away / unit - kNearest) / kDisc;
        };
        // What a handle's disc or name costs there, for what it covers.
        const auto overCost = [&](const engine::Area& box) {
            float covered = 0;
            for (const Neighbour& other : others)
                covered += other.Covered(box);
            if (ownBadge)
                covered += kOwnBadgeWeight * Overlap(box, ownBadge->drawn);
            return covered;
        };
        const auto weigh = [&](Open& candidate) {
            candidate.covered = candidate.way->rank * kRankWeight * discArea;
            for (const auto& [handle, at] : candidate.way->spots)
                candidate.covered += farCost(candidate.way->origin + at * unit, freeReach);
            for (const engine::Area& box : candidate.boxes)
                candidate.covered += overCost(box);
        };
        // The handles hug the thing where only single spots round it are free, each off the carried plant's own badge
        // by a clearance, and with no reach for free: each stands as near as it may wherever the spot costs little.
        const std::optional<engine::Area> badgeKept =
            ownBadge ? std::optional(ownBadge->reach.Grown(kClearance * unit)) : std::nullopt;
        hug = Hug(kHug, thing, unit, across, kArcRank, discArea * kCrossedWeight,
                  [&](const Shown& handle, Vec2 at) -> std::optional<float> {
                      const Vec2 centre = thing.Center() + at * unit;
                      float paid = farCost(centre, 0);
                      // Beyond it, where it stands between the handle and the thing, a handle seems another's.
                      if (ownBadge && centre.y > ownBadge->reach.max.y && centre.x > ownBadge->reach.min.x &&
                          centre.x < ownBadge->reach.max.x)
                          paid += kBeyondBadgeWeight * discArea;
                      for (const engine::Area& part : {handle.disc, handle.name}) {
                          const engine::Area box{centre + part.min * unit, centre + part.max * unit};
                          if (!isOpenBox(box) || (badgeKept && !box.Within(*badgeKept).IsEmpty()))
                              return std::nullopt;
                          paid += overCost(box);
                      }
                      return paid;
                  });
        if (hug)
            candidates.push_back({&*hug, boxesOf(*hug)});
        std::ranges::for_each(candidates, weigh);
        // The carried plant's own badge tells what it would get where it is: where any open way keeps off it, the
        // others are not taken, else they cover as little of it as they can. They keep a clearance from it, as from
        // the thing, for it grows and shrinks a little as what it shows changes, unless that costs clearly more. That
        // is weighed among the ways near the thing on their own, so that a clearance kept far off never drives the
        // handles away.
        const auto onBadge = [&](float clearance) {
            return [&, badge = ownBadge->drawn.Grown(clearance)](const Open& candidate) {
                return std::ranges::any_of(candidate.boxes,
                                           [&](const engine::Area& box) { return !box.Within(badge).IsEmpty(); });
            };
        };
        const auto offTheBadge = [&](std::vector<Open> ways) {
            if (!ownBadge)
                return ways;
            if (const auto on = onBadge(0); !std::ranges::all_of(ways, on))
                std::erase_if(ways, on);
            const auto close = onBadge(kClearance * unit);
            float cheapest = std::numeric_limits<float>::max();
            float cheapestClear = cheapest;
            for (const Open& candidate : ways) {
                cheapest = std::min(cheapest, candidate.covered);
                if (!close(candidate))
                    cheapestClear = std::min(cheapestClear, candidate.covered);
            }
            if (cheapestClear <= cheapest + kKeepMargin * discArea)
                std::erase_if(ways, close);
            return ways;
        };
        std::vector<Open> near;
        std::ranges::copy_if(candidates, std::back_inserter(near),
                             [&](const Open& candidate) { return reach(candidate) <= kNearReach * unit; });
        near = offTheBadge(std::move(near));
        candidates = offTheBadge(std::move(candidates));
        // Near the thing the handles may lie over a little of what stands round it rather than go far to keep clear;
        // they go further only where near it they would cover much of it, as in a crowded corner.
        const auto cheapestNear = std::ranges::min_element(near, {}, &Open::covered);
        const auto cheapestAll = std::ranges::min_element(candidates, {}, &Open::covered);
        if (cheapestAll == candidates.end() ||
            (cheapestNear != near.end() && cheapestNear->covered <= cheapestAll->covered + kNearMargin * discArea))
            candidates = std::move(near);
        const auto held = findKept();
        const auto cheapest = std::ranges::min_element(candidates, {}, &Open::covered);
        if (cheapest != candidates.end())
            best = held != candidates.end() && held->covered <= cheapest->covered + kKeepMargin * discArea
                       ? held->way
                       : cheapest->way;
    }

    // A place that a handle has left empty stays part of the handles: a press there is not a press on the room.
    const auto lay = [&](const std::vector<std::pair<const Shown*, Vec2>>& spots, Vec2 origin) {
        for (const auto& [handle, at] : spots) {
            if (handle->handle)
                handle->handle->SetLocalPosition({at.x, at.y, 0});
            else
                emptyPlaces.push_back(
                    {origin + at * unit, (handle->disc.max.x - handle->disc.min.x) / 2 * unit * kReach});
        }
    };
    hugged.clear();
    if (best && (best->id == kHug || best->id == kKeptHug)) {
        for (const auto& [handle, at] : best->spots)
            hugged.push_back(at);
    }
    if (best) {
        chosen = hugged.empty() ? best->id : kKeptHug;
        rect.SetScreenPosition(best->origin);
        lay(best->spots, best->origin);
    } else {
        // No way round it keeps clear of the interface: as near as the screen allows, below it or above it.
        chosen = -1;
        const float roomBelow = thing.min.y - kBottomBand * unit;
        const float roomAbove = screen.y - kTopBand * unit - thing.max.y;
        const bool under = roomBelow >= kBelow.depth * unit || roomBelow >= roomAbove;
        // Sideways the handles stay on the screen; that never brings them onto the thing, which they are below or
        // above.
        const float reach = (kSide + kRadius + kNameHeight) * unit;
        const float x = glm::clamp(middle, reach, std::max(reach, screen.x - reach));
        rect.SetScreenPosition({x, under ? thing.min.y : thing.max.y});
        const Way way = Stacked(-1, under ? kBelow : kAbove, {}, 0, onMove, onRotate, left, next, onPlace);
        lay(way.spots, rect.ScreenPosition());
    }

    for (const Ref<Entity>& handle : all)
        handle->Get<engine::Rect>().zoom = Covers(*handle, engine::Devices::Get().PointerPosition()) ? kHoverZoom : 1;
    if (beckoned) {
        const float since = engine::Time::Now() - *beckoned;
        if (since >= kBeat * kBeats) {
            beckoned.reset();
            return;
        }
        const float swell = std::sin(engine::kPi * std::fmod(since, kBeat) / kBeat);
        for (const Ref<Entity>& handle : {place, sendBack, remove}) {
            float& zoom = handle->Get<engine::Rect>().zoom;
            zoom = std::max(zoom, 1 + (kBeckonZoom - 1) * swell);
        }
    }
}

void CarryGizmo::ShowPlace(const Look& look)
{
    place->Get<engine::Visual>().color = look.fill;
    place->Children().front()->Get<engine::Visual>().color = look.ink;
    place->GetOrAdd<engine::Opacity>().alpha = look.alpha;
}

void CarryGizmo::Beckon()
{
    beckoned = engine::Time::Now();
}

MoveState CarryGizmo::HandleAt(Vec2 screenPoint) const
{
    if (Covers(*move, screenPoint))
        return MoveState::Move;
    if (Covers(*rotate, screenPoint))
        return MoveState::Rotate;
    if (Covers(*remove, screenPoint) || Covers(*sendBack, screenPoint))
        return MoveState::Remove;
    if (Covers(*toggleOn, screenPoint) || Covers(*toggleOff, screenPoint) || Covers(*toggleNext, screenPoint))
        return MoveState::Toggle;
    return MoveState::None;
}

bool CarryGizmo::IsEmptyPlaceAt(Vec2 screenPoint) const
{
    return std::ranges::any_of(
        emptyPlaces, [&](const EmptyPlace& empty) { return glm::distance(empty.centre, screenPoint) <= empty.reach; });
}

bool CarryGizmo::IsNextLightHandleAt(Vec2 screenPoint) const
{
    return Covers(*toggleNext, screenPoint);
}

bool CarryGizmo::IsPlaceHandleAt(Vec2 screenPoint) const
{
    return Covers(*place, screenPoint);
}

} // namespace game
