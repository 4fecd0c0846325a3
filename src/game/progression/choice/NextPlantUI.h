#pragma once

#include "engine/core/Color.h"
#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/input/PlayerInputActions.h"

#include <array>

namespace engine {
class Button;
class Label;
class Picture;
class ScrollView;
} // namespace engine

namespace game {

class NeedsDisplay;
class NextPlantSkinUI;
struct ObjectSO;

/// One dealt plant in the choice window. Its price and score are those of the dealt skin; the strip of thumbnails
/// picks the look that goes into the room, at no extra cost.
class NextPlantUI final : public engine::Component, public engine::IPointerListener {
public:
    /// The `index` of a card that stands for no entry of the level's list.
    static constexpr int kRandomDeal = -1;

    Ref<engine::Picture> plantImage;
    Ref<engine::Label> plantName;
    // By rarity.
    std::array<engine::Color, 3> plantNameColors;
    std::array<Ref<Entity>, 3> cards;
    std::array<Ref<Entity>, 3> titles;
    std::array<Ref<Entity>, 3> rarityInfo;
    Ref<Entity> skinTemplate;
    Ref<Entity> notifyerNew;
    Ref<Entity> outline;
    Ref<Entity> skinPrice;
    Ref<engine::Label> skinPriceText;
    Ref<Entity> skinPriceFree;
    Ref<engine::Button> randomButton;
    Ref<engine::Label> score;
    Ref<engine::Label> tip;
    Ref<engine::Label> cost;
    Ref<NeedsDisplay> needs;
    Ref<engine::ScrollView> scrollRect;

    /// The new card is invisible until it appears.
    static NextPlantUI& Create(const Entity& nextPlantTemplate, const ObjectSO& objSO, int index, int variantNumber);

    void Hide() const;
    /// Makes the pictures of the plant and of each of its looks while the frame has time, hidden as the card may be:
    /// whether they are all ready to be shown.
    bool PreparePictures() const;
    void AppearAnimation();
    void LoopAnimation();
    void ToggleChosen(bool value) const { outline->SetActive(value); }
    void ActivateChoose();
    void DeactivateChoose();
    /// A change of skin selects the card but never deselects it.
    void PlantChosenFromGamepad(bool isSkinClick);
    void DestroySelf() const;

    /// Of the skin chosen on the strip.
    const std::string& GetGUID() const;
    /// Of the skin that was dealt.
    const std::string& GetVariantGUID() const;
    int GetIndex() const { return index; }
    const ObjectSO& GetSO() const { return *objectSO; }
    int GetPrice() const;

    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;

private:
    void OnCreate() override;
    void OnEnable() override { playerInputActions.ChoosePlant.Enable(); }
    void OnDisable() override;
    void OnUpdate() override;

    void BuildStrip();
    void UpdateVisual() const;
    void PlantChosen(bool isSkinClick);
    void ChooseSkin(int skinIndex);
    void ChangeSkin(int direction);
    void GetRandomSkin();

    const ObjectSO* objectSO = nullptr;
    int variantNumber = 0;
    int index = kRandomDeal;
    std::vector<Ref<NextPlantSkinUI>> nextPlantSkinUIList;
    int chosenSkin = 0;
    bool hover = false;
    bool isPointerOver = false;
    engine::JobHandle chooseGuard;
    PlayerInputActions playerInputActions;
};

} // namespace game
