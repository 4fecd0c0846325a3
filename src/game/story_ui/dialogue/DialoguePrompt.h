#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Comes up when the mid-level conversation is on offer, and starts it when it is clicked.
class DialoguePrompt : public engine::Component {
public:
    Ref<engine::Button> button;
    Ref<Entity> iconScaleTransform;
    Ref<Entity> iconPhone;
    Ref<Entity> iconDialogue;
    Ref<Entity> textPhone;
    Ref<Entity> textDialogue;

    void ShowNextDialogue();

private:
    /// Just after it has been activated.
    virtual void Arrive() {}
    /// Ends with the prompt deactivated.
    virtual void Leave() { entity().SetActive(false); }

    void OnStart() final;
    void OnUpdate() final;
    void Offer(bool isPhone);
};

} // namespace game
