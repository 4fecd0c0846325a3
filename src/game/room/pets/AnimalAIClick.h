#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Animator;
}

namespace game {

class Animal;
class AnimalAIControl;
class AnimalBrain;

/// How a cat or a dog answers the player: it enjoys a click, looks up at what is carried, and follows its own things.
class AnimalAIClick final : public engine::Component, public engine::IPointerListener {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

    /// Shows a heart and raises the cat's or the dog's event.
    void HeartPopUp();
    /// Hears which mode the animal has begun.
    void CurrentModeID(int id) { CurrentModePlaying = id; }
    /// Asks the animator for the sleeping pose after the present one.
    void SetFakeModeNumber(engine::Animator& animator) const;
    /// Lets the animal wake up, or keeps it asleep.
    void SetExitBool(bool state);
    /// Hears the kind of each item that is picked up, and "Exit" when one has been set down.
    void ItemPassthroughReceiver(const std::string& itemType);

    Event<> OnCatInteracted;
    Event<> OnDogInteracted;

    int CurrentModePlaying = 0;
    Ref<AnimalBrain> animalBrain;
    Ref<AnimalAIControl> AIControl;
    /// What a carried item hangs from; the carry controller's unless set.
    Ref<Entity> ItemGhostVar;
    float AIUpdateCycleTime = 0.5F;
    bool ItemIsMoving = false;
    bool isDog = false;
    Ref<Entity> heartTemplate;
    float heartMoveOffsetY = 1;
    float heartMoveDuration = 1.2F;

private:
    void OnStart() override;

    Animal* CurrentAnimal() const;
    void PauseToLook();
    engine::Routine PlayMode(int mode);
    engine::Routine CatFollowsTarget();

    Ref<Animal> currentClickedAnimal;
};

} // namespace game
