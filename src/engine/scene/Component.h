#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Job.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>

namespace engine {

class Entity;
class Tween;

/// A behaviour on an entity. Its life: created (when the entity is first active), enabled, started (once, before its
/// first update), disabled, destroyed. The subscriptions, routines, timers and tweens that it owns end with it.
///
/// Cloning an entity copy-constructs its components and gives the copies a life of their own, from the beginning.
/// Component must be the first base class: a copy's own Object has to be the first one made, as that takes the id
/// that the clone set aside for it.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled(other.enabled), copy(other.copy) {}

    /// Not available in the constructor.
    Entity& entity() const { return *owner; }

    /// The component's own switch. Switched off, it gets no updates; its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Created, switched on and on an active entity.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine at once up to its first wait. It stops when the entity is deactivated, and does not start at
    /// all on an inactive one.
    JobHandle StartRoutine(Routine routine);
    void StopRoutines();
    /// Calls `action` after so much game time, whether or not the entity is still active.
    JobHandle After(float seconds, std::function<void()> action);
    /// Begins a tween of `target`, which ends early if either the target or this component goes.
    Tween Animate(Entity& target);

private:
    friend class Entity;
    friend class Scene;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // A component that leaves one of the three steps alone is dropped from that step after its first call.
    virtual void OnFixedUpdate() { idleSteps |= kFixedStep; }
    virtual void OnUpdate() { idleSteps |= kUpdateStep; }
    virtual void OnLateUpdate() { idleSteps |= kLateStep; }
    virtual void OnDisable() {}
    /// Only for a component that was created. References into the dying tree still hold.
    virtual void OnDestroy() {}
    /// The entity's world pose has changed. Not called again until the pose has been read.
    virtual void OnMoved() {}
    /// The entity has gained, lost or reordered a direct child.
    virtual void OnChildrenChanged() {}

    /// Makes the calls that bring the component's life in line with its entity's activation and its own switch.
    void Refresh();

    static constexpr unsigned kFixedStep = 1, kUpdateStep = 2, kLateStep = 4;

    Entity* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool hasRoutines = false;
    unsigned idleSteps = 0;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
};

} // namespace engine
