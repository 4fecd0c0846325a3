/*
 * Spawns a skin thumbnail from a template and wires it so that a click on its button comes out as
 * OnSkinChosen.
 */
#include "game/progression/choice/NextPlantSkinUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/foundation/assets/Variant.h"

namespace game {

NextPlantSkinUI& NextPlantSkinUI::Create(const Variant& skin, const Entity& skinTemplate)
{
    auto& thumbnail = skinTemplate.Spawn().Get<NextPlantSkinUI>();
    // Kept by address: the variant must outlive the thumbnail.
    thumbnail.skin = &skin;
    thumbnail.skinImage->sprite = skin.variantSprite;
    thumbnail.skinButton->OnClick.Subscribe(&thumbnail, &NextPlantSkinUI::OnSkinButtonClick);
    return thumbnail;
}

} // namespace game
