/*
 * Runs the window in which the player picks two plant cards and pays for them. Opening it deals
 * cards only if none are left: quitting keeps the deal and the selection for the next time, while
 * confirming or rerolling clears both. The selection's size decides whether the confirm button or
 * the count shows. On confirming, the coins are taken, the plants announced and added to the
 * collection, and the level's entries marked as spent. `selection` refers to cards in
 * `nextPlantUIList`, so the two must be cleared together.
 */
#include "game/progression/choice/ChooseNextPlantWindowUI.h"

#include "engine/core/Dice.h"
#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ICoinService.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/score/CoinCounterUI.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"

#include <algorithm>

namespace game {

namespace {

using engine::Ease;

// The "/2" in UpdateButtonText and the sums of two prices rely on this number and must change with
// it.
constexpr std::size_t kCardsToChoose = 2;
constexpr int kFewestRandomCards = 4;
constexpr int kMostRandomCards = 5;
constexpr float kRevealSeconds = 0.1F;
/// The longest that a card waits for its pictures, each of which takes a frame or so to make, before it shows without
/// them.
constexpr double kLongestPictureWait = 1.5;

/// Lets the coin counter say so when the player cannot.
bool CanAfford(int price)
{
    const bool enough = AllServices::Single<ICoinService>()->GetCoin() >= price;
    if (!enough)
        CoinCounterUI::Instance->CoinsNotEnough();
    return enough;
}

// An entry counts as spawned once MarkEntriesChosen has spent it, so it is not dealt again.
bool IsOnOffer(int entry)
{
    return ProgressManager::Instance->IsUnlocked(entry) && !ProgressManager::Instance->IsSpawned(entry);
}

} // namespace

void ChooseNextPlantWindowUI::OnStart()
{
    InputManager::Instance->OnEscape.Subscribe(this, &ChooseNextPlantWindowUI::OnQuit);
    newPlantButtonUI->OnSpawn.Subscribe(this, &ChooseNextPlantWindowUI::NewPlantUI_OnSpawn);
    rerollButton->OnClick.Subscribe(this, &ChooseNextPlantWindowUI::OnReroll);
    confirmChoiceButton->OnClick.Subscribe(this, &ChooseNextPlantWindowUI::ConfirmChoice);
    exitButton->OnClick.Subscribe(this, &ChooseNextPlantWindowUI::OnQuit);
    BindGamepad();
    SetRerollCost(1);
    // Hidden from the start; the subscription to newPlantButtonUI above is what opens the window.
    entity().SetActive(false);
}

void ChooseNextPlantWindowUI::BindGamepad()
{
    // The same buttons mean other things in the room behind the window.
    const auto bind = [this](engine::InputAction& action, auto handler) {
        action.OnPerformed.Subscribe(this, [handler] {
            engine::Devices::Get().UseUpPress();
            handler();
        });
    };
    auto& actions = playerInputActions.ChoosePlant;
    bind(actions.LeftPlant, [this] { Highlight(activePlantNumber - 1); });
    bind(actions.RightPlant, [this] { Highlight(activePlantNumber + 1); });
    bind(actions.SelectPlant, [this] { nextPlantUIList[activePlantNumber]->PlantChosenFromGamepad(false); });
    bind(actions.Quit, [this] { OnQuit(); });
    bind(actions.ConfirmChoice, [this] { ConfirmChoice(); });
}

void ChooseNextPlantWindowUI::NewPlantUI_OnSpawn()
{
    entity().SetActive(true);
    UpdateButtonText();
    OnShow.Raise();
    if (nextPlantUIList.empty())
        SpawnButtons();
    else
        Reveal();
}

void ChooseNextPlantWindowUI::SpawnButtons()
{
    if (!DealFromTheLevelList())
        DealAtRandom();
    // Also sets activePlantNumber back to 0, since the number left from the last deal could lie
    // past the end of a shorter one.
    Highlight(0);
    Reveal();
}

// Returns false if no entry is on offer, and the caller then deals at random. The first entry on
// offer sets the score, and only its equals are dealt: of the scores 10, 10 and 20, the two tens
// get cards and the 20 waits.
bool ChooseNextPlantWindowUI::DealFromTheLevelList()
{
    const ProgressManager& level = *ProgressManager::Instance;
    std::optional<int> unlockScore;
    int cardNumber = 0;
    for (int entry = 0; entry < level.GetObjectOnLevelListCount(); ++entry) {
        if (!IsOnOffer(entry))
            continue;
        if (!unlockScore)
            unlockScore = level.GetScoreToUnlock(entry);
        if (level.GetScoreToUnlock(entry) == unlockScore) {
            const ObjectSO& plant = level.GetObjectSO(entry);
            const auto [skin, drawn] = CollectionManager::Instance->GetRandomSkin(plant, false, cardNumber);
            nextPlantUIList.emplace_back(NextPlantUI::Create(*nextPlantTemplate, plant, entry, skin));
        }
        ++cardNumber;
    }
    return cardNumber > 0;
}

// The turns come from 4 + 5 less the last number: after 4 cards come 5, and after 5 come 4.
void ChooseNextPlantWindowUI::DealAtRandom()
{
    // The first random deal has either number of cards; after it they take turns.
    previousRandomNumber = previousRandomNumber ? kFewestRandomCards + kMostRandomCards - *previousRandomNumber
                                                : engine::Dice::Get().Range(kFewestRandomCards, kMostRandomCards + 1);
    CollectionManager& collection = *CollectionManager::Instance;
    collection.NewPlantCards();
    for (int cardNumber = 0; cardNumber < *previousRandomNumber; ++cardNumber) {
        const auto [skin, plant] = collection.GetRandomSkin(collection.GetRandomPlant(), true, cardNumber);
        // The card takes the plant that GetRandomSkin returned, not the one passed in. kRandomDeal
        // stands where an entry's index would, which tells MarkEntriesChosen to pass the card
        // over.
        nextPlantUIList.emplace_back(NextPlantUI::Create(*nextPlantTemplate, *plant, NextPlantUI::kRandomDeal, skin));
    }
}

void ChooseNextPlantWindowUI::Reveal()
{
    for (const Ref<NextPlantUI>& card : nextPlantUIList)
        card->Hide();
    // Without this, a reroll or a reopening halfway through would leave two routines showing cards
    // from the same list.
    reveal.Stop();
    reveal = StartRoutine(ShowButtonsOneByOne());
}

// A card shows with its pictures: they are made while it is hidden, and while the one before it appears.
engine::Routine ChooseNextPlantWindowUI::ShowButtonsOneByOne()
{
    for (std::size_t i = 0; i < nextPlantUIList.size(); ++i) {
        const double now = engine::Time::Now();
        const double earliest = i == 0 ? now : now + kRevealSeconds;
        // PreparePictures stands before the time check so that it also runs during the 0.1 seconds
        // between cards. A card shows when its pictures are ready and that pause is over, or after
        // 1.5 seconds in any case.
        while (engine::Time::Now() < now + kLongestPictureWait &&
               (!nextPlantUIList[i]->PreparePictures() || engine::Time::Now() < earliest))
            co_await engine::NextFrame();
        SoundManager::Instance->OnCardDraw();
        nextPlantUIList[i]->AppearAnimation();
    }
}

void ChooseNextPlantWindowUI::PlantChosen(NextPlantUI& card)
{
    OnPlantCardClick.Raise();
    if (IsPlantSelected(card)) {
        DeselectSkin(card);
        return;
    }
    // A third card pushes out the one chosen first: with A and B selected, choosing C leaves B and
    // C.
    if (selection.size() == kCardsToChoose)
        DeselectSkin(*selection.front());
    selection.emplace_back(card);
    card.ToggleChosen(true);
    UpdateButtonText();
}

void ChooseNextPlantWindowUI::DeselectSkin(NextPlantUI& card)
{
    // Drops only the selection's reference; the deal still holds the card, so `card` can be used
    // below.
    std::erase(selection, Ref<NextPlantUI>(card));
    card.ToggleChosen(false);
    UpdateButtonText();
}

bool ChooseNextPlantWindowUI::IsPlantSelected(NextPlantUI& card) const
{
    return std::ranges::count(selection, Ref<NextPlantUI>(card)) > 0;
}

// Besides switching off each card's highlight, this moves activePlantNumber to `card`, so that the
// gamepad goes on from there. A card outside the deal leaves the number as it was.
void ChooseNextPlantWindowUI::DeactivateAllChooses(NextPlantUI& card)
{
    for (int i = 0; i < std::ssize(nextPlantUIList); ++i) {
        nextPlantUIList[i]->DeactivateChoose();
        if (nextPlantUIList[i].Get() == &card)
            activePlantNumber = i;
    }
}

void ChooseNextPlantWindowUI::Highlight(int cardNumber)
{
    // Steps past either end stay on the last card there: of four cards, 4 gives 3 and -1 gives 0.
    // The deal must not be empty, or the upper bound would fall below the lower one, which
    // std::clamp does not allow.
    NextPlantUI& card = *nextPlantUIList[std::clamp(cardNumber, 0, static_cast<int>(nextPlantUIList.size()) - 1)];
    DeactivateAllChooses(card);
    card.ActivateChoose();
}

void ChooseNextPlantWindowUI::UpdateButtonText()
{
    const bool complete = selection.size() == kCardsToChoose;
    // Stops a pulse that is still running, so that it neither works on a hidden button nor
    // competes with a new one.
    confirmButtonAnimation.Kill();
    notEnoughButton->SetActive(!complete);
    confirmChoiceButton->entity().SetActive(complete);
    if (!complete) {
        confirmChoiceAmountText->text =
            std::to_string(selection.size()) + "/2 " + LocalizationManager::Localize(ChoosenKey);
        return;
    }
    priceText->text = std::to_string(selection[0]->GetPrice() + selection[1]->GetPrice());
    confirmButtonAnimation = Animate(confirmChoiceButton->entity())
                                 .ScaleTo(0.1F, 0.1F, Ease::InOutSine)
                                 .ScaleTo(1.2F, 0.5F, Ease::OutExpo)
                                 .ScaleTo(0.9F, 0.1F, Ease::InOutSine)
                                 .ScaleTo(1, 0.1F, Ease::InOutSine);
}

void ChooseNextPlantWindowUI::ConfirmChoice()
{
    // The gamepad can get here while the button is hidden, so the count is checked again. It comes
    // first, because the prices need two cards and the coin counter should not complain about an
    // unfinished choice.
    if (selection.size() != kCardsToChoose || !CanAfford(selection[0]->GetPrice() + selection[1]->GetPrice()))
        return;
    // The exchange clears the flag as it reads it, so later choices do not raise the event again.
    if (std::exchange(IsFirstPlantChosen, false))
        OnFirstPlantChosen.Raise();
    for (const Ref<NextPlantUI>& card : selection)
        OnNewPlantChosen.Raise({card->GetSO(), card->GetGUID()});
    for (const Ref<NextPlantUI>& card : selection)
        AllServices::Single<ICoinService>()->SubtractCoin(card->GetPrice());
    for (const Ref<NextPlantUI>& card : selection)
        CollectionManager::Instance->AddItemToPlayerCollection(card->GetVariantGUID(), card->GetSO().GUID);
    // Reads the selection, and so has to come before ClearPlantSelection.
    MarkEntriesChosen();
    ProgressManager::Instance->ChoiceMade();

    SetRerollCost(1);
    CollectionManager::Instance->CalculateNewChances();
    // The emptied list is what makes the next opening deal new cards.
    ClearPlantSelection();
    entity().SetActive(false);
}

void ChooseNextPlantWindowUI::MarkEntriesChosen() const
{
    // The whole deal is spent, the cards that were left lying included.
    ProgressManager& level = *ProgressManager::Instance;
    // Cards dealt from the list share a score, so the first one marks all the entries on offer at
    // that score, its own included, and the second finds none left to mark.
    for (const Ref<NextPlantUI>& card : selection)
        for (int entry = 0; card->GetIndex() != NextPlantUI::kRandomDeal && entry < level.GetObjectOnLevelListCount();
             ++entry)
            if (IsOnOffer(entry) && level.GetScoreToUnlock(entry) == level.GetScoreToUnlock(card->GetIndex()))
                level.SetIsSpawned(entry, true);
}

void ChooseNextPlantWindowUI::OnReroll()
{
    if (!CanAfford(rerollCost))
        return;
    AllServices::Single<ICoinService>()->SubtractCoin(rerollCost);
    ClearPlantSelection();
    // The selection is empty now, so the confirm button gives way to the count, back at 0.
    UpdateButtonText();
    CollectionManager::Instance->CalculateNewChances();
    SpawnButtons();
    // Starting from 1, three rerolls cost 1, 2 and 3 coins, six in all; a confirmed choice sets
    // the price back to 1.
    SetRerollCost(rerollCost + 1);
}

void ChooseNextPlantWindowUI::OnQuit()
{
    // A call while the window is hidden must neither count nor raise OnExit.
    if (!entity().IsActiveSelf())
        return;
    ProgressManager::Instance->PlusPlantButtonCounter();
    OnExit.Raise();
    entity().SetActive(false);
}

void ChooseNextPlantWindowUI::SetRerollCost(int cost)
{
    rerollCost = cost;
    rerollCostText->text = std::to_string(cost);
}

void ChooseNextPlantWindowUI::ClearPlantSelection()
{
    selection.clear();
    // The exchange empties the member before the first card is destroyed, so nothing that runs
    // meanwhile finds a dying card in the list.
    for (const Ref<NextPlantUI>& card : std::exchange(nextPlantUIList, {}))
        card->DestroySelf();
}

} // namespace game
