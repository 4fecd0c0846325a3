#pragma once

#include "engine/tween/Tween.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/input/PlayerInputActions.h"

#include <optional>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class NewPlantButtonUI;
class NextPlantUI;
struct ObjectSO;

/// Where the player spends one plant choice: it deals cards, and two of them are chosen and paid for. Leaving without
/// a choice keeps the cards for next time.
class ChooseNextPlantWindowUI final : public engine::Component {
public:
    struct OnNewPlantChosenEventArgs {
        const ObjectSO& objectSo;
        /// Of the skin chosen on the card.
        const std::string& GUID;
    };

    static inline Ref<ChooseNextPlantWindowUI> Instance;

    Ref<NewPlantButtonUI> newPlantButtonUI;
    Ref<Entity> nextPlantTemplate;
    Ref<engine::Button> confirmChoiceButton;
    /// Stands in for the confirm button until two cards are selected.
    Ref<Entity> notEnoughButton;
    Ref<engine::Label> confirmChoiceAmountText;
    Ref<engine::Label> rerollCostText;
    Ref<engine::Button> exitButton;
    Ref<engine::Button> rerollButton;
    Ref<engine::Label> priceText;
    std::string ChoosenKey;

    /// Twice for each choice, before it is paid for.
    Event<const OnNewPlantChosenEventArgs&> OnNewPlantChosen;
    Event<> OnShow;
    /// Left without a choice.
    Event<> OnExit;
    Event<> OnFirstPlantChosen;
    Event<> OnPlantCardClick;

    const std::vector<Ref<NextPlantUI>>& Cards() const { return nextPlantUIList; }
    /// Selects the card, in place of the earlier of two, or deselects it.
    void PlantChosen(NextPlantUI& card);
    void DeselectSkin(NextPlantUI& card);
    bool IsPlantSelected(NextPlantUI& card) const;
    void UpdateButtonOnSkinChange() { UpdateButtonText(); }
    /// The pointer has come onto this card: all drop their highlight, and the gamepad goes on from here.
    void DeactivateAllChooses(NextPlantUI& card);

    void ConfirmChoice();
    void OnReroll();
    void OnQuit();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnEnable() override { playerInputActions.ChoosePlant.Enable(); }
    void OnDisable() override { playerInputActions.ChoosePlant.Disable(); }

    void BindGamepad();
    void NewPlantUI_OnSpawn();
    void SpawnButtons();
    bool DealFromTheLevelList();
    void DealAtRandom();
    void Reveal();
    engine::Routine ShowButtonsOneByOne();
    void Highlight(int cardNumber);
    void UpdateButtonText();
    void SetRerollCost(int cost);
    void MarkEntriesChosen() const;
    void ClearPlantSelection();

    std::vector<Ref<NextPlantUI>> nextPlantUIList;
    /// At most two, the earlier first.
    std::vector<Ref<NextPlantUI>> selection;
    bool IsFirstPlantChosen = true;
    PlayerInputActions playerInputActions;
    int activePlantNumber = 0;
    int rerollCost = 1;
    std::optional<int> previousRandomNumber;
    engine::Tween confirmButtonAnimation;
    engine::JobHandle reveal;
};

} // namespace game
