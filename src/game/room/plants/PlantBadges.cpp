#include "game/room/plants/PlantBadges.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// Interface units between a lifted badge and the one below it.
constexpr float kGap = 4;
/// How quickly a lift approaches its new height, per second: about a tenth of a second to get most of the way.
constexpr float kGlideRate = 14;

struct OnScreen {
    engine::Area area; ///< Pixels, where the badge would float unlifted.
    Vec3 anchor;
    float* lift;
    bool* placed;
};

bool Overlap(const engine::Area& a, const engine::Area& b)
{
    return !a.Within(b).IsEmpty();
}

engine::Area Raised(engine::Area area, float pixels)
{
    area.min.y += pixels;
    area.max.y += pixels;
    return area;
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
                          &entry.lift,
                          &entry.placed});
    }
    std::ranges::sort(badges, {},
                      [](const OnScreen& badge) { return std::tuple(badge.anchor.y, badge.anchor.x, badge.anchor.z); });

    const float glide = engine::Clamp01(engine::Time::Delta() * kGlideRate);
    std::vector<engine::Area> settled;
    for (const OnScreen& badge : badges) {
        // Each pass lifts it clear of one more badge, and never back into one it has cleared.
        float pixels = 0;
        for (bool lifted = true; lifted;) {
            lifted = false;
            for (const engine::Area& other : settled)
                if (Overlap(Raised(badge.area, pixels), other)) {
                    pixels = other.max.y + kGap * unit - badge.area.min.y;
                    lifted = true;
                }
        }
        settled.push_back(Raised(badge.area, pixels));
        const float target = pixels / unit;
        *badge.lift = *badge.placed ? *badge.lift + (target - *badge.lift) * glide : target;
        *badge.placed = true;
    }
    for (const Shown& entry : shown)
        entry.badge->pill->SetLocalPosition(engine::kUp * entry.lift);
}

} // namespace game
