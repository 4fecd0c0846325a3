#pragma once

#include "engine/core/Subsystem.h"
#include "engine/scene/Job.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <vector>

namespace engine {

/// Runs routines, then timers, then tweens, each in the order they were started. Components reach it through their
/// own StartRoutine, After and Animate.
class Scheduler : public Subsystem<Scheduler> {
public:
    /// Runs the routine at once, up to its first wait.
    JobHandle StartRoutine(const Object& owner, Routine routine);
    /// Calls `action` after so much game time, unless the owner is gone by then.
    JobHandle StartTimer(const Object& owner, float seconds, std::function<void()> action);
    /// The tween plays from the next Advance; Tween makes and adds its own.
    void AddTween(std::shared_ptr<Job> tween) { tweens.push_back(std::move(tween)); }

    /// Timers and tweens go on.
    void StopRoutines(const Object& owner);
    const std::vector<std::shared_ptr<Job>>& Tweens() const { return tweens; }

    void Advance();

private:
    std::vector<std::shared_ptr<Job>> routines;
    std::vector<std::shared_ptr<Job>> timers;
    std::vector<std::shared_ptr<Job>> tweens;
};

} // namespace engine
