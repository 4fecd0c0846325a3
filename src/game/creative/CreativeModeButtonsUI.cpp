#include "game/creative/CreativeModeButtonsUI.h"

#include "game/creative/ItemCategoryButtonUI.h"

namespace game {

void CreativeModeButtonsUI::HideAllButtons() const
{
    for (const Ref<ItemCategoryButtonUI>& category : categoryButtons)
        category->HideButtons();
}

} // namespace game
