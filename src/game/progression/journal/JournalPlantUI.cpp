/*
 * Runs one plant's page of the journal: its row of skin slots, the large picture and the buy
 * button. UpdateSkins compares the plant's variants with the player's collection and refreshes the
 * slots, then ShowSelection derives the picture, the outlines and the buy button from the slots
 * and selectedSkinNumber. Clicks, steps and deselection change that optional number and call
 * ShowSelection again, while a purchase goes back through UpdateSkins.
 */
#include "game/progression/journal/JournalPlantUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ICoinService.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/NeedsDisplay.h"
#include "game/progression/journal/JournalPlantSkinUI.h"
#include "game/progression/unlocks/CollectionManager.h"

#include <algorithm>

namespace game {

void JournalPlantUI::OnCreate()
{
    buyButton->OnClick.Subscribe(this, &JournalPlantUI::BuySkin);
    for (int i = 0; i < std::ssize(skinsPerPlantList); ++i)
        skinsPerPlantList[i]->buySkinButton->OnClick.Subscribe(this, [this, i] { SkinSelected(i); });
    maxSkinsQuantity->text = "/" + std::to_string(skinsPerPlantList.size());
    needs->Show(*objectSO);
}

void JournalPlantUI::UpdateSkins()
{
    const std::vector<std::string> owned = GetCollectedSkins();
    for (std::size_t i = 0; i < skinsPerPlantList.size(); ++i) {
        // Slot i stands for variant i; at throws if the page has more slots than the plant has
        // variants.
        const Variant& skin = objectSO->variantsList.at(i);
        skinsPerPlantList[i]->UpdateVisual(skin, std::ranges::count(owned, skin.GUID) > 0);
    }
    unlockedSkinsQuantity->text = std::to_string(owned.size());
    tip->text = CollectionManager::Instance->GetPlantTipLocalize(objectSO->objectName);
    ShowSelection();
}

void JournalPlantUI::BuySkin()
{
    if (!buyButton->IsActiveAndEnabled())
        return;
    // ShowSelection activates the buy button only while a slot is selected, so value has a number
    // to give here.
    const JournalPlantSkinUI& slot = *skinsPerPlantList[selectedSkinNumber.value()];
    const Ref<ICoinService> coins = AllServices::Single<ICoinService>();
    if (coins->GetCoin() < slot.GetPrice()) {
        engine::Log::Info("You don't have enough flowers");
        SoundManager::Instance->OnCoinsNotEnough();
        return;
    }
    coins->SubtractCoin(slot.GetPrice());
    CollectionManager::Instance->NewSkinPurchased(slot.GetGuid(), *objectSO);
    engine::Log::Info("You purchased skin!");
    // Reads the collection afresh: once the slot counts as owned its price goes, and with it the
    // buy button.
    UpdateSkins();
}

void JournalPlantUI::DeactivateChoose()
{
    selectedSkinNumber.reset();
    ShowSelection();
}

bool JournalPlantUI::ChooseSkin(int step)
{
    const auto count = static_cast<int>(skinsPerPlantList.size());
    // With nothing selected, a step enters from its own end: with 4 slots, step 1 gives -1 + 1 = 0
    // and step -1 gives 4 - 1 = 3.
    const int target = selectedSkinNumber.value_or(step > 0 ? -1 : count) + step;
    if (target < 0 || target >= count)
        return false;
    SkinSelected(target);
    return true;
}

void JournalPlantUI::SkinSelected(int skinNumber)
{
    selectedSkinNumber = skinNumber;
    ShowSelection();
}

std::vector<std::string> JournalPlantUI::GetCollectedSkins() const
{
    std::vector<std::string> owned;
    for (const Variant& skin : objectSO->variantsList)
        if (CollectionManager::Instance->playerCollection.Contains(skin.GUID))
            owned.push_back(skin.GUID);
    return owned;
}

void JournalPlantUI::ShowSelection() const
{
    // An empty selection equals no index, so all outlines go off.
    for (int i = 0; i < std::ssize(skinsPerPlantList); ++i)
        skinsPerPlantList[i]->ToggleOutline(selectedSkinNumber == i);
    // Without a selection the first slot's picture is shown, but nothing is for sale.
    const JournalPlantSkinUI& shown = *skinsPerPlantList[selectedSkinNumber.value_or(0)];
    plantImage->sprite = shown.GetSprite();
    const bool forSale = selectedSkinNumber && shown.PriceActive();
    buyButton->entity().SetActive(forSale);
    if (forSale)
        priceText->text = std::to_string(shown.GetPrice());
}

} // namespace game
