/*
 * Moves a component through its life by comparing its flags with its entity's activation, and
 * hands its routines and timers to the Scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tween.h"

namespace engine {

void Component::SetEnabled(bool on)
{
    enabled = on;
    // Without an owner only the flag is set; Attach calls Refresh later.
    if (owner)
        Refresh();
}

JobHandle Component::StartRoutine(Routine routine)
{
    if (!owner->IsActive())
        return {};
    hasRoutines = true;
    return Scheduler::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines()
{
    if (hasRoutines)
        Scheduler::Get().StopRoutines(*this);
    hasRoutines = false;
}

JobHandle Component::After(float seconds, std::function<void()> action)
{
    return Scheduler::Get().StartTimer(*this, seconds, std::move(action));
}

Tween Component::Animate(Entity& target)
{
    return Tween(*this, target);
}

void Component::Refresh()
{
    if (!created) {
        if (!owner->IsActive() || Scene::Get().PostponeCreation(*this))
            return;
        // Set before the call, so that a SetEnabled inside OnCreate re-enters Refresh without
        // creating twice. Creation ignores `enabled`.
        created = true;
        OnCreate();
    }
    if (!owner->IsActive())
        StopRoutines();
    const bool shouldRun = enabled && owner->IsActive();
    if (shouldRun == running)
        return;
    // Also set first: a nested Refresh then compares with the new state.
    running = shouldRun;
    if (!running) {
        OnDisable();
        return;
    }
    if (!started)
        Scene::Get().QueueStart(*this);
    OnEnable();
}

} // namespace engine
