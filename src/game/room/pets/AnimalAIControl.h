#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class NavAgent;
}

namespace game {

/// Steers the NavAgent beside it. Switched off, it stops the pet and takes no destination.
class AnimalAIControl final : public engine::Component {
public:
    /// With a target, the pet stops short of its destination and turns to the target.
    void SetTarget(Ref<Entity> newTarget) { target = newTarget; }
    void SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    bool HasArrived() const;

    Event<> OnDestinationSet;

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<engine::NavAgent> agent;
    Ref<Entity> target;
    Vec3 destination;
};

} // namespace game
