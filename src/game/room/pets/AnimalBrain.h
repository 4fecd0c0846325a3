#pragma once

#include "game/foundation/EngineNames.h"

#include <optional>

namespace engine {
class NavAgent;
}

namespace game {

class Animal;
class AnimalAIControl;

/// Takes the Animal beside it through the numbered states of PetHabits: go somewhere, play a mode, stay a while, draw
/// the next. Switched off, it keeps its state, and takes it up again when switched on.
class AnimalBrain final : public engine::Component {
public:
    /// None before its first frame.
    std::optional<int> CurrentStateId() const { return stateId; }
    void Enter(int id);

    /// How far from where it started the pet strolls. At 0 it never leaves its place.
    float roamRadius = 8;
    /// The kinds of item that it visits.
    std::vector<std::string> belongings;

private:
    void OnCreate() override;
    void OnEnable() override { settled = false; }
    void OnStart() override;
    void OnUpdate() override;

    void Settle();
    int DrawNextState() const;
    Entity* FindBelonging(const std::string& kind) const;
    Vec3 DrawStrollTarget() const;

    Ref<Animal> animal;
    Ref<AnimalAIControl> control;
    Ref<engine::NavAgent> agent;
    Vec3 home;
    std::optional<int> stateId;
    bool settled = false;
    float secondsLeft = 0;
};

} // namespace game
