#include "game/room/plants/PlantBadges.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace game {

namespace {

/// Interface units between two badges.
constexpr float kGap = 4;
/// How far a badge may move to find a free place: in half its width to either side, and in its height upwards.
constexpr int kHalfWidthsAside = 4;
constexpr int kHeightsUp = 3;
/// The interface panels that stay in front of the room while a plant is carried, which the badges keep out from under.
constexpr std::array kPanels{"PlantNeedsCard", "Score", "ToDoList", "ControlTips", "CornerButtons", "MenuButton"};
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

/// Beside the panels that it would be under, on the side towards the middle of the screen.
Vec2 BesidePanels(const engine::Area& area, const std::vector<engine::Area>& panels, float gap)
{
    const float middle = float(engine::Screen::Size().x) / 2;
    Vec2 place{0};
    for (const engine::Area& panel : panels)
        if (Touch(Moved(area, place), panel, gap))
            place.x = panel.Center().x < middle ? panel.max.x + gap - area.min.x : panel.min.x - gap - area.max.x;
    return place;
}

/// The nearest place clear of the other badges and of the panels; or else beside the panels and above the badges.
Vec2 FreePlace(const engine::Area& area, const std::vector<engine::Area>& settled,
               const std::vector<engine::Area>& panels, float gap)
{
    for (const Vec2& place : PlacesNear(area.Size(), gap))
        if (Clear(Moved(area, place), settled, gap) && Clear(Moved(area, place), panels, gap))
            return place;
    // Each pass lifts it clear of one more badge, and never back into one it has cleared.
    Vec2 place = BesidePanels(area, panels, gap);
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

void PlantBadges::OnStart()
{
    for (const char* name : kPanels)
        if (Entity* panel = engine::Scene::Get().Root().FindDescendant(name))
            panels.emplace_back(*panel);
}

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

    // A badge that covers none, and is under no panel, where it would float stays there, and the others find places
    // round those.
    const float gap = kGap * unit;
    const std::vector<engine::Area> covered = PanelsShown();
    const auto alone = [&](const OnScreen& badge) {
        return Clear(badge.area, covered, gap) && std::ranges::none_of(badges, [&](const OnScreen& other) {
                   return &other != &badge && Touch(badge.area, other.area, gap);
               });
    };
    std::vector<engine::Area> settled;
    for (const OnScreen& badge : badges)
        if (alone(badge))
            settled.push_back(badge.area);
    const float glide = engine::Clamp01(engine::Time::Delta() * kGlideRate);
    for (const OnScreen& badge : badges) {
        Vec2 pixels{0};
        if (!alone(badge)) {
            pixels = FreePlace(badge.area, settled, covered, gap);
            settled.push_back(Moved(badge.area, pixels));
        }
        const Vec2 target = pixels / unit;
        *badge.shift = *badge.placed ? *badge.shift + (target - *badge.shift) * glide : target;
        *badge.placed = true;
    }
    for (const Shown& entry : shown)
        entry.badge->pill->SetLocalPosition(Vec3(entry.shift, 0));
}

std::vector<engine::Area> PlantBadges::PanelsShown() const
{
    std::vector<engine::Area> areas;
    for (const Ref<Entity>& panel : panels)
        if (panel && panel->IsActive())
            if (auto* rect = panel->Find<engine::Rect>(); rect && !rect->ScreenArea().IsEmpty())
                areas.push_back(rect->ScreenArea());
    return areas;
}

} // namespace game
