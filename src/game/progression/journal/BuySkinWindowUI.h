#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
class Label;
class Picture;
} // namespace engine

namespace game {

struct ObjectSO;

/// Asks before a skin is paid for. Whoever listens adds it to the collection.
class BuySkinWindowUI final : public engine::Component {
public:
    struct OnNewSkinPurchasedEventArgs {
        const ObjectSO& objectSO;
        std::string GUID;
        engine::Sprite skinSprite;
    };

    static inline Ref<BuySkinWindowUI> Instance;

    Ref<engine::Picture> skinImage;
    Ref<engine::Label> priceText;
    Ref<engine::Button> yesButton;
    Ref<engine::Button> noButton;

    Event<const OnNewSkinPurchasedEventArgs&> OnNewSkinPurchased;

    void ShowBuySkinWindow(const ObjectSO& plant, const std::string& skinGUID);
    /// Without the coins, the window stays open.
    void TryToBuySkin() const;
    void Hide() const { entity().SetActive(false); }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    const ObjectSO* objectSO = nullptr;
    std::string variantGUID;
    int price = 0;
};

} // namespace game
