#include "game/room/plants/BadgePlaces.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace game::BadgePlaces {

namespace {

/// How far a badge may move to find a free place: in half its width to either side, and in its height upwards.
constexpr int kHalfWidthsAside = 4;
constexpr int kHeightsUp = 3;

engine::Area Moved(engine::Area area, Vec2 pixels)
{
    return {area.min + pixels, area.max + pixels};
}

/// The places that a badge of this size may take, nearest first; upwards before aside at the same distance.
std::vector<Vec2> PlacesNear(Vec2 size, float gap)
{
    std::vector<Vec2> places;
    for (int up = 0; up <= kHeightsUp; ++up)
        for (int aside = -kHalfWidthsAside; aside <= kHalfWidthsAside; ++aside)
            places.emplace_back(float(aside) * (size.x + gap) / 2, float(up) * (size.y + gap));
    std::ranges::stable_sort(places, {}, [](Vec2 place) { return std::tuple(glm::length(place), -place.y); });
    return places;
}

Vec2 BesidePanels(const engine::Area& area, const std::vector<engine::Area>& panels, float middle, float gap)
{
    Vec2 place{0};
    for (const engine::Area& panel : panels)
        if (Touch(Moved(area, place), panel, gap))
            place.x = panel.Center().x < middle ? panel.max.x + gap - area.min.x : panel.min.x - gap - area.max.x;
    return place;
}

} // namespace

bool Touch(const engine::Area& area, const engine::Area& other, float gap)
{
    return !area.Grown(gap).Within(other).IsEmpty();
}

bool Clear(const engine::Area& area, const std::vector<engine::Area>& others, float gap)
{
    return std::ranges::none_of(others, [&](const engine::Area& other) { return Touch(area, other, gap); });
}

Vec2 FreePlace(const engine::Area& area, const std::vector<engine::Area>& settled,
               const std::vector<engine::Area>& panels, const engine::Area& screen, float gap)
{
    for (const Vec2& place : PlacesNear(area.Size(), gap)) {
        const engine::Area moved = Moved(area, place);
        if (screen.Within(moved) == moved && Clear(moved, settled, gap) && Clear(moved, panels, gap))
            return place;
    }
    // Each pass lifts it clear of one more badge. It only ever rises, so it never goes back into one it has cleared,
    // and the passes end even where rounding leaves it a hair's breadth into the one below.
    Vec2 place = BesidePanels(area, panels, screen.Center().x, gap);
    for (bool lifted = true; lifted;) {
        lifted = false;
        for (const engine::Area& other : settled)
            if (const float lift = other.max.y + gap - area.min.y;
                lift > place.y && Touch(Moved(area, place), other, gap)) {
                place.y = lift;
                lifted = true;
            }
    }
    return place;
}

} // namespace game::BadgePlaces
