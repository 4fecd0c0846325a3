#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
class Label;
class Picture;
} // namespace engine

namespace game {

struct Variant;

/// One skin's slot in the journal: in colour when the player owns it, in grey and with its price when not.
class JournalPlantSkinUI final : public engine::Component {
public:
    Ref<engine::Picture> plantImage;
    Ref<Entity> newNotifyer;
    Ref<engine::Button> buySkinButton;
    Ref<engine::Label> priceText;
    Ref<Entity> priceImage;
    Ref<Entity> outline;

    void UpdateVisual(const Variant& variant, bool owned, bool newInCollection = false);
    const engine::Sprite& GetSprite() const;
    bool PriceActive() const { return priceImage->IsActiveSelf(); }
    void ToggleOutline(bool value) const { outline->SetActive(value); }
    int GetPrice() const;
    const std::string& GetGuid() const;

private:
    const Variant* skin = nullptr;
};

} // namespace game
