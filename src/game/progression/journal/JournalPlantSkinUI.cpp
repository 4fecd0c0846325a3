/*
 * Shows one variant in a journal slot and answers questions about it from what UpdateVisual last
 * stored.
 */
#include "game/progression/journal/JournalPlantSkinUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/assets/Variant.h"

namespace game {

void JournalPlantSkinUI::UpdateVisual(const Variant& variant, bool owned, bool newInCollection)
{
    // Kept by address, so the variant must outlive the slot; GetPrice and GetGuid need this set
    // first.
    skin = &variant;
    plantImage->sprite = owned ? variant.variantSprite : variant.variantSpriteBW;
    newNotifyer->SetActive(newInCollection);
    priceText->text = std::to_string(variant.price) + " <sprite index=35>";
    priceImage->SetActive(!owned);
}

const engine::Sprite& JournalPlantSkinUI::GetSprite() const
{
    return plantImage->sprite;
}

int JournalPlantSkinUI::GetPrice() const
{
    return skin->price;
}

const std::string& JournalPlantSkinUI::GetGuid() const
{
    return skin->GUID;
}

} // namespace game
