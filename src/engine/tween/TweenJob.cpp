/*
 * Spends the elapsed time on the steps in turn, so one long frame can finish several and enter the
 * next partway. When the steps run out, another round begins or the job stops.
 */
#include "engine/tween/TweenJob.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace engine {

void TweenJob::Advance()
{
    Play(Time::Delta());
}

void TweenJob::Complete()
{
    if (loop == Loop::None)
        Play(std::numeric_limits<float>::infinity());
}

void TweenJob::Play(float seconds)
{
    elapsed += seconds;
    while (IsRunning()) {
        if (!target || (stepsDone == steps.size() && !BeginNextRound())) {
            Stop();
            return;
        }
        Step& step = steps[backward ? steps.size() - 1 - stepsDone : stepsDone];
        // Begun once and then kept, so later rounds reuse the starting values of the first.
        if (!step.apply)
            step.apply = step.begin(*target);
        const bool finishes = elapsed >= step.seconds;
        const float progress = finishes ? 1 : elapsed / step.seconds;
        // Counted as done before it is applied, since a callback may complete this very tween.
        if (finishes) {
            // The rest carries over: 0.3 seconds spent on a step of 0.1 leave 0.2 for the next
            // one.
            elapsed -= step.seconds;
            ++stepsDone;
        }
        step.apply(Eased(step.ease, backward ? 1 - progress : progress));
        if (!finishes)
            return;
    }
}

bool TweenJob::BeginNextRound()
{
    // Rounds that take no time would follow each other forever within one Play. An empty list
    // counts as such too, since all_of is true for it.
    if (loop == Loop::None || std::ranges::all_of(steps, [](const Step& step) { return step.seconds <= 0; }))
        return false;
    stepsDone = 0;
    backward = loop == Loop::BackAndForth && !backward;
    return true;
}

} // namespace engine
