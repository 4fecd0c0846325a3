#include "engine/ui/Control.h"

#include "engine/core/Time.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Per second: how quickly the look follows the state.
constexpr float kEaseRate = 22;
/// The most by which a control grows under the pointer, as a share of its size.
constexpr float kMostSwell = 0.07F;
/// In reference units, so that a large card swells by no more than a button does.
constexpr float kSwellLength = 14;
constexpr Color kHovered{1.04F, 1.04F, 1.04F};
constexpr Color kPressed{0.94F, 0.93F, 0.92F};
constexpr Color kUnavailable{0.96F, 0.94F, 0.92F, 0.62F};

} // namespace

void Control::OnPointerEnter(const PointerEvent&)
{
    hovered = true;
}

void Control::OnPointerExit(const PointerEvent&)
{
    hovered = false;
}

void Control::OnPointerDown(const PointerEvent& event)
{
    pressed = pressed || event.button == PointerButton::Left;
}

void Control::OnPointerUp(const PointerEvent& event)
{
    pressed = pressed && event.button != PointerButton::Left;
}

void Control::OnPointerClick(const PointerEvent& event)
{
    if (event.button == PointerButton::Left)
        Press();
}

void Control::Press()
{
    if (interactable && IsActiveAndEnabled())
        OnPressed();
}

void Control::OnLateUpdate()
{
    const float share = shownBefore ? 1 - std::exp(-kEaseRate * Time::Delta()) : 1;
    shownBefore = true;
    ShowState(share);

    Rect& rect = entity().Get<Rect>();
    const bool lit = interactable && (hovered || Interface::Get().Selected() == &entity());
    const bool sunk = interactable && pressed && hovered;
    const Vec2 size = Arrangement::SizeOf(rect);
    const float swell = swells ? std::min(kMostSwell, kSwellLength / std::max({size.x, size.y, 1.0F})) : 0;
    const float zoom = sunk ? 1 - swell : lit ? 1 + swell : 1;
    // Text is drawn sharp again only once its scale holds still.
    rect.zoom = std::abs(zoom - rect.zoom) < 1e-3F ? zoom : glm::mix(rect.zoom, zoom, share);
    rect.tint = Mix(rect.tint, !interactable ? kUnavailable : sunk ? kPressed : lit ? kHovered : Color(), share);
}

void Control::OnDisable()
{
    hovered = pressed = shownBefore = false;
    if (Rect* rect = entity().Find<Rect>()) {
        rect->zoom = 1;
        rect->tint = {};
    }
}

} // namespace engine
