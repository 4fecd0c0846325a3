/*
 * Holds one offer between showing and answering: ShowBuySkinWindow stores the plant, the GUID and
 * the price, and the yes button charges that stored price.
 */
#include "game/progression/journal/BuySkinWindowUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ICoinService.h"
#include "game/progression/unlocks/CollectionManager.h"

namespace game {

void BuySkinWindowUI::OnStart()
{
    yesButton->OnClick.Subscribe(this, &BuySkinWindowUI::TryToBuySkin);
    noButton->OnClick.Subscribe(this, &BuySkinWindowUI::Hide);
    Hide();
}

void BuySkinWindowUI::ShowBuySkinWindow(const ObjectSO& plant, const std::string& skinGUID)
{
    // A GUID that matches no variant leaves the earlier picture in place.
    for (const Variant& skin : plant.variantsList)
        if (skin.GUID == skinGUID)
            skinImage->sprite = skin.variantSprite;
    objectSO = &plant;
    variantGUID = skinGUID;
    price = CollectionManager::Instance->GetPrice(plant, skinGUID);
    priceText->text = std::to_string(price);
    entity().SetActive(true);
}

void BuySkinWindowUI::TryToBuySkin() const
{
    const Ref<ICoinService> coins = AllServices::Single<ICoinService>();
    // An exact amount is enough: 50 coins buy a skin priced 50.
    if (coins->GetCoin() < price)
        return;
    // Listeners run before the coins are taken, so they still see the old balance.
    OnNewSkinPurchased.Raise({*objectSO, variantGUID, skinImage->sprite});
    coins->SubtractCoin(price);
    Hide();
}

} // namespace game
