/*
 * Keeps three lists of jobs and moves every running one forward once per Advance. A timer is
 * itself a coroutine that waits and then calls its action, so routines and timers share one start
 * path.
 */
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

class RoutineJob final : public Job {
public:
    RoutineJob(const Object& owner, Routine routine) : Job(owner), routine(std::move(routine)) {}

    void Advance() override
    {
        if (!routine.Resume())
            Stop();
    }

private:
    Routine routine;
};

Routine CallAfter(float seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

JobHandle Start(std::vector<std::shared_ptr<Job>>& jobs, const Object& owner, Routine routine)
{
    // Listed before its first step, so that a job it starts in turn lands behind it. A routine
    // that ends at once stays listed until the next AdvanceAll sweeps it out.
    const auto job = std::make_shared<RoutineJob>(owner, std::move(routine));
    jobs.push_back(job);
    job->Advance();
    return JobHandle(job);
}

void AdvanceAll(std::vector<std::shared_ptr<Job>>& jobs)
{
    // By index, and only those there now: a job may start others.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i)
        if (jobs[i]->IsRunning())
            jobs[i]->Advance();
    // Waits until the loop is over, since erasing earlier would shift the indices.
    std::erase_if(jobs, [](const auto& job) { return !job->IsRunning(); });
}

} // namespace

JobHandle Scheduler::StartRoutine(const Object& owner, Routine routine)
{
    return Start(routines, owner, std::move(routine));
}

JobHandle Scheduler::StartTimer(const Object& owner, float seconds, std::function<void()> action)
{
    return Start(timers, owner, CallAfter(seconds, std::move(action)));
}

void Scheduler::StopRoutines(const Object& owner)
{
    for (const auto& routine : routines)
        if (routine->Owner() == owner.Id())
            routine->Stop();
}

void Scheduler::Advance()
{
    AdvanceAll(routines);
    AdvanceAll(timers);
    AdvanceAll(tweens);
}

} // namespace engine
