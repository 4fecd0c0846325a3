#include "game/room/plants/PlantBadges.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/room/plants/BadgePlaces.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace game {

namespace {

/// Interface units between two badges.
constexpr float kGap = 4;
/// The interface panels that stay in front of the room while a plant is carried, which the badges keep out from under:
/// the corners of the screen, and the handles around the carried thing.
constexpr std::array kPanels{"PlantNeedsCard", "Score",        "ToDoList",       "ControlTips",
                             "CornerButtons",  "MenuButton",   "Carry_Move",     "Carry_Turn",
                             "Carry_Place",    "Carry_Remove", "Carry_SwitchOn", "Carry_SwitchOff"};
/// How quickly a badge approaches its new place, per second: about a tenth of a second to get most of the way.
constexpr float kGlideRate = 14;

struct OnScreen {
    engine::Area area; ///< Pixels, where the badge would float on its own.
    Vec3 anchor;
    Vec2* shift;
    bool* placed;
};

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
    const engine::Area screen{Vec2(0), Vec2(engine::Screen::Size())};
    using BadgePlaces::Clear;
    using BadgePlaces::Touch;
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
            pixels = BadgePlaces::FreePlace(badge.area, settled, covered, screen, gap);
            settled.push_back({badge.area.min + pixels, badge.area.max + pixels});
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
    for (const Ref<Entity>& panel : panels) {
        if (!panel || !panel->IsActive())
            continue;
        // A handle's name hangs below its disc, so a panel covers what its children show as well.
        std::optional<engine::Area> covered;
        std::vector<Entity*> parts = panel->Children();
        parts.push_back(panel.Get());
        for (const Entity* part : parts)
            if (auto* rect = part->Find<engine::Rect>(); rect && part->IsActive() && !rect->ScreenArea().IsEmpty()) {
                const engine::Area area = rect->ScreenArea();
                covered =
                    covered ? engine::Area{glm::min(covered->min, area.min), glm::max(covered->max, area.max)} : area;
            }
        if (covered)
            areas.push_back(*covered);
    }
    return areas;
}

} // namespace game
