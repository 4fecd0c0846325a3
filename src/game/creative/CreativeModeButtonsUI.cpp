#include "game/creative/CreativeModeButtonsUI.h"

#include "engine/scene/Scene.h"
#include "game/creative/ItemCategoryButtonUI.h"

namespace game {

void CreativeModeButtonsUI::HideAllButtons() const
{
    for (const Ref<ItemCategoryButtonUI>& category : categoryButtons)
        category->HideButtons();
}

void CreativeModeButtonsUI::HideEveryPalette()
{
    for (const CreativeModeButtonsUI* palette : engine::Scene::Get().Root().FindAllInChildren<CreativeModeButtonsUI>())
        palette->HideAllButtons();
}

} // namespace game
