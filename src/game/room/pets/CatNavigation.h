#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Animator;
class NavAgent;
} // namespace engine

namespace game {

/// Walks a pet between fixed places, with a rest at each. With no other place to go, it stays.
class CatNavigation final : public engine::Component {
public:
    std::vector<Ref<Entity>> destinations;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Routine WaitBeforeChange();
    void ChangeDestination();
    void GoTo(const Ref<Entity>& destination);

    Ref<engine::Animator> animator;
    Ref<engine::NavAgent> agent;
    Ref<Entity> currentDestination;
    bool atDestination = false;
};

} // namespace game
