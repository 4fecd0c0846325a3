/*
 * Shows one catalogue item and, on a click, hands its level and GUID to ItemCreatingSystem. The
 * lock is worked out once, in OnCreate, from the levels that the progress lists as opened, and
 * CreateItem goes by that stored result.
 */
#include "game/creative/CreatingItemButtonUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/creative/CreativeModeButtonsUI.h"
#include "game/creative/ItemCreatingSystem.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/room/carry/MovementSystem.h"

#include <algorithm>

namespace game {

void CreatingItemButtonUI::OnCreate()
{
    entity().Get<engine::Button>().OnClick.Subscribe(this, &CreatingItemButtonUI::CreateItem);
    buttonActive = std::ranges::count(CurrentProgress().OpenedLevels, itemSO->Level) > 0;
    image->sprite = itemSO->sprite;
    imageLock->SetActive(!buttonActive);
}

void CreatingItemButtonUI::CreateItem() const
{
    if (!buttonActive)
        return;
    ItemCreatingSystem::Instance->CreateItem(itemSO->Level, itemSO->guid);
    // With a free hand, this stays false if the catalogue had no such item, and the palettes then
    // stay open.
    if (MovementSystem::Instance->isMoving)
        CreativeModeButtonsUI::HideEveryPalette();
}

} // namespace game
