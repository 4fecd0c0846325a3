#include "game/room/plants/PlantBadges.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace game {

namespace {

/// Interface units between two badges.
constexpr float kGap = 4;
/// How far a badge may move to find a free place: in half its width to either side, and in its height upwards.
constexpr int kHalfWidthsAside = 4;
constexpr int kHeightsUp = 3;
/// How quickly a badge approaches its new place, per second: about a tenth of a second to get most of the way.
constexpr float kGlideRate = 14;

struct OnScreen {
    engine::Area area; ///< Pixels, where the badge would float on its own.
    Vec3 anchor;
    Vec2* shift;
    bool* placed;
};

engine::Area Moved(engine::Area area, Vec2 pixels)
{
    return {area.min + pixels, area.max + pixels};
}

/// Whether the two are nearer each other than the gap.
bool Touch(const engine::Area& area, const engine::Area& other, float gap)
{
    return !area.Grown(gap).Within(other).IsEmpty();
}

bool Clear(const engine::Area& area, const std::vector<engine::Area>& settled, float gap)
{
    return std::ranges::none_of(settled, [&](const engine::Area& other) { return Touch(area, other, gap); });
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

/// The nearest free place, or else above the rest.
Vec2 FreePlace(const engine::Area& area, const std::vector<engine::Area>& settled, float gap)
{
    for (const Vec2& place : PlacesNear(area.Size(), gap))
        if (Clear(Moved(area, place), settled, gap))
            return place;
    // Each pass lifts it clear of one more badge, and never back into one it has cleared.
    Vec2 place{0};
    for (bool lifted = true; lifted;) {
        lifted = false;
        for (const engine::Area& other : settled)
            if (Touch(Moved(area, place), other, gap)) {
                place.y = other.max.y + gap - area.min.y;
                lifted = true;
            }
    }
    return place;
}

} // namespace

void PlantBadges::Show(SinglePlantInfoUI& badge)
{
    if (std::ranges::none_of(shown, [&](const Shown& entry) { return entry.badge.Get() == &badge; }))
        shown.push_back({badge});
}

void PlantBadges::OnLateUpdate()
{
    std::erase_if(shown, [](const Shown& entry) { return !entry.badge || !entry.badge->IsShowing(); });
    if (shown.empty() || !engine::Camera::Main)
        return;
    const engine::View view = engine::Camera::Main->GetView();
    const float unit = engine::Canvas::PixelsPerUnit();

    std::vector<OnScreen> badges;
    for (Shown& entry : shown) {
        const Vec3 anchor = entry.badge->Anchor();
        const Vec3 point = view.ToScreen(anchor);
        if (point.z < engine::View::kNearPlane)
            continue;
        engine::Rect& pill = entry.badge->pill->Get<engine::Rect>();
        engine::Arrangement::Resolve(pill);
        const Vec2 size = engine::Arrangement::SizeOf(pill) * unit;
        const Vec2 foot(point);
        badges.push_back({{{foot.x - size.x / 2, foot.y}, {foot.x + size.x / 2, foot.y + size.y}},
                          anchor,
                          &entry.shift,
                          &entry.placed});
    }
    std::ranges::sort(badges, {},
                      [](const OnScreen& badge) { return std::tuple(badge.anchor.y, badge.anchor.x, badge.anchor.z); });

    // A badge that covers none where it would float stays there, and the others find places round those.
    const float gap = kGap * unit;
    const auto alone = [&](const OnScreen& badge) {
        return std::ranges::none_of(
            badges, [&](const OnScreen& other) { return &other != &badge && Touch(badge.area, other.area, gap); });
    };
    std::vector<engine::Area> settled;
    for (const OnScreen& badge : badges)
        if (alone(badge))
            settled.push_back(badge.area);
    const float glide = engine::Clamp01(engine::Time::Delta() * kGlideRate);
    for (const OnScreen& badge : badges) {
        Vec2 pixels{0};
        if (!alone(badge)) {
            pixels = FreePlace(badge.area, settled, gap);
            settled.push_back(Moved(badge.area, pixels));
        }
        const Vec2 target = pixels / unit;
        *badge.shift = *badge.placed ? *badge.shift + (target - *badge.shift) * glide : target;
        *badge.placed = true;
    }
    for (const Shown& entry : shown)
        entry.badge->pill->SetLocalPosition(Vec3(entry.shift, 0));
}

} // namespace game
