#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A number on the screen that reaches its target in at most thirty steps, thirty to the second. It runs on its
/// owner's timers, so it arrives even while the interface is hidden.
class SteppedCount {
public:
    /// `onStep` follows every change that counting makes.
    SteppedCount(engine::Component& owner, std::function<void()> onStep) : owner(owner), onStep(std::move(onStep)) {}
    SteppedCount(const SteppedCount&) = delete;
    SteppedCount& operator=(const SteppedCount&) = delete;

    int Value() const { return value; }
    /// Takes the place of any count that is running. The first step is taken at once.
    void CountTo(
        int newTarget, std::function<void()> newOnArrived = [] {});
    /// Stops counting, and stands at this value.
    void Set(int newValue);

private:
    void Step();

    engine::Component& owner;
    std::function<void()> onStep;
    std::function<void()> onArrived;
    engine::JobHandle timer;
    int value = 0;
    int target = 0;
    long long stride = 0;
};

} // namespace game
