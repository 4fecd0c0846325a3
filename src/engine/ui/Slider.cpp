/*
 * Holds a value within two limits and shows it as the bar's fill and the handle's place. Both
 * setters refresh these through ShowState. Pressing and dragging with the left button turn the
 * pointer's place along the handle's parent into a value.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Rect.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kHoveredHandle = 1.12F;

} // namespace

void Slider::SetValue(float wanted)
{
    const float before = value;
    SetValueSilently(wanted);
    if (value != before)
        OnChanged.Raise(value);
}

void Slider::SetValueSilently(float wanted)
{
    // Rounded before the limits apply, so that a fractional limit holds: with a maximum of 2.5,
    // 2.6 gives 2.5.
    value = std::fmax(std::fmin(wholeNumbers ? std::round(wanted) : wanted, maxValue), minValue);
    // A share of 0 leaves the handle's zoom as it is.
    ShowState(0);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event)
{
    if (!handle || !interactable || event.button != PointerButton::Left)
        return;
    Rect& travel = *Arrangement::ParentOf(*handle);
    if (const float length = travel.Size().x; length > 0)
        SetValue(glm::mix(minValue, maxValue, Clamp01(travel.ToScreen().Undo(event.position).x / length)));
}

void Slider::ShowState(float share)
{
    const float part = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    if (fill)
        fill->fill = part;
    if (handle) {
        handle->anchorMin.x = handle->anchorMax.x = part;
        handle->zoom = glm::mix(handle->zoom, interactable && IsHovered() ? kHoveredHandle : 1, share);
    }
}

} // namespace engine
