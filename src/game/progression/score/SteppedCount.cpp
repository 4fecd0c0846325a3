/*
 * Walks a number to its target in even strides on a timer, calling back after each change and once
 * on arrival.
 */
#include "game/progression/score/SteppedCount.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace game {
namespace {

constexpr int kSteps = 30;
constexpr float kStepSeconds = 1.0F / kSteps;

} // namespace

void SteppedCount::CountTo(int newTarget, std::function<void()> newOnArrived)
{
    timer.Stop();
    target = newTarget;
    onArrived = std::move(newOnArrived);
    // Rounded up, so that thirty strides always suffice: a distance of 100 gives strides of 4 and
    // 25 steps. The wider type keeps extreme distances from overflowing.
    stride = (std::abs(static_cast<long long>(target) - value) + kSteps - 1) / kSteps;
    Step();
}

void SteppedCount::Set(int newValue)
{
    timer.Stop();
    value = newValue;
}

void SteppedCount::Step()
{
    if (value == target) {
        // Taken out first, because it may well begin the next count.
        std::exchange(onArrived, {})();
        return;
    }
    // The clamp shortens the last stride, so the count lands on the target and never passes it.
    value = static_cast<int>(std::clamp<long long>(target, value - stride, value + stride));
    // Set before the callback, so that a callback which calls Set or CountTo stops this timer too.
    timer = owner.After(kStepSeconds, [this] { Step(); });
    onStep();
}

} // namespace game
