/*
 * Toggles a category's panel from its button, closing every palette first so that no other panel
 * stays open. During a carry the button is not interactable, and ToggleButtons refuses as well.
 */
#include "game/creative/ItemCategoryButtonUI.h"

#include "engine/ui/Button.h"
#include "game/creative/CreativeModeButtonsUI.h"
#include "game/room/carry/MovementSystem.h"

namespace game {

void ItemCategoryButtonUI::OnCreate()
{
    entity().Get<engine::Button>().OnClick.Subscribe(this, &ItemCategoryButtonUI::ToggleButtons);
}

void ItemCategoryButtonUI::OnLateUpdate()
{
    entity().Get<engine::Button>().interactable = !MovementSystem::Instance->isMoving;
}

void ItemCategoryButtonUI::ToggleButtons() const
{
    if (MovementSystem::Instance->isMoving)
        return;
    // Read before the closing, after which a second click would find the panel closed and reopen
    // it.
    const bool wasOpen = buttons->IsActiveSelf();
    CreativeModeButtonsUI::HideEveryPalette();
    buttons->SetActive(!wasOpen);
}

} // namespace game
