/*
 * Turns a click on one thumbnail into an event that carries the thumbnail itself, and keeps the
 * skin it was made from.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
class Picture;
} // namespace engine

namespace game {

struct Variant;

/// The thumbnail of one skin on a plant card.
class NextPlantSkinUI final : public engine::Component {
public:
    struct OnSkinChosenEventArgs {
        NextPlantSkinUI& chosenSkin;
    };

    Ref<engine::Picture> skinImage;
    Ref<Entity> outline;
    Ref<engine::Button> skinButton;

    Event<OnSkinChosenEventArgs> OnSkinChosen;

    static NextPlantSkinUI& Create(const Variant& skin, const Entity& skinTemplate);

    void OnSkinButtonClick() { OnSkinChosen.Raise({*this}); }
    void ToggleOutline(bool value) const { outline->SetActive(value); }
    const Variant& Skin() const { return *skin; }

private:
    // Not owned, and null until Create fills it, so Skin must not be called on a thumbnail spawned
    // in another way.
    const Variant* skin = nullptr;
};

} // namespace game
