/*
 * Caps each frame's length, adds it to running totals and lets the simulation draw it in fixed
 * steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float seconds)
{
    delta = std::clamp(seconds, 0.0F, kLongestFrame);
    now += delta;
    unsimulated += delta;
    ++frame;
}

bool Time::TakeFixedStep()
{
    if (unsimulated < kFixedStep)
        return false;
    unsimulated -= kFixedStep;
    return true;
}

} // namespace engine
