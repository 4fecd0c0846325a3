#pragma once

#include "game/foundation/EngineNames.h"

#include <optional>

namespace engine {
class Button;
class Label;
class Picture;
} // namespace engine

namespace game {

class JournalPlantSkinUI;
class NeedsDisplay;
struct ObjectSO;

/// One plant's entry in the journal, where its skins are seen and bought.
class JournalPlantUI final : public engine::Component {
public:
    explicit JournalPlantUI(const ObjectSO& objectSO) : objectSO(&objectSO) {}

    Ref<NeedsDisplay> needs;
    Ref<engine::Label> tip;
    Ref<engine::Label> unlockedSkinsQuantity;
    Ref<engine::Label> maxSkinsQuantity;
    Ref<engine::Label> priceText;
    Ref<engine::Label> plantName;
    /// One slot to a skin.
    std::vector<Ref<JournalPlantSkinUI>> skinsPerPlantList;
    Ref<engine::Button> buyButton;
    Ref<engine::Picture> plantImage;

    void UpdateSkins();
    /// Buys the selected skin, if it is for sale and the player has the coins.
    void BuySkin();
    void DeactivateChoose();
    /// Moves the selection by one slot, or starts it at the end that the step comes in from. False at the far end.
    bool ChooseSkin(int step);
    void SkinSelected(int skinNumber);

    const ObjectSO& GetObjectSO() const { return *objectSO; }
    std::vector<std::string> GetCollectedSkins() const;

private:
    void OnCreate() override;
    void OnDisable() override { DeactivateChoose(); }
    void ShowSelection() const;

    const ObjectSO* objectSO;
    std::optional<int> selectedSkinNumber;
};

} // namespace game
