/*
 * Holds an on/off state, announces changes made through SetOn, and eases the track and knob
 * towards it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Rect.h"

namespace engine {

void Toggle::SetOn(bool value)
{
    if (value == on)
        return;
    on = value;
    OnChanged.Raise(value);
}

// Covers a share of the remaining distance: with 0.5, a knob at 0 goes to 0.5, then to 0.75.
void Toggle::ShowState(float share)
{
    if (track)
        track->color = Mix(track->color, on ? onColor : offColor, share);
    if (knob)
        knob->anchorMin.x = knob->anchorMax.x = glm::mix(knob->anchorMin.x, on ? 1.0F : 0.0F, share);
}

} // namespace engine
