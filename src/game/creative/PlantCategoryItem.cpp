/*
 * Fills a plant category's panel by cloning a row template until every skin has a button, then
 * binds each button to the variant of the same index. The binding is repeated whenever the
 * collection loads or a skin is bought, which refreshes the locks.
 */
#include "game/creative/PlantCategoryItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Picture.h"
#include "game/creative/CreatePlantButtonUI.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/progression/unlocks/CollectionManager.h"

namespace game {

void PlantCategoryItem::OnStart()
{
    if (!objectSo || !rowTemplatePrefab || !rowContainer)
        return engine::Log::Error("Please assign all references in the inspector.");
    CreateRowsAndButtons();
    LoadButtons();
    CollectionManager::Instance->OnLoadCollection.Subscribe(this, &PlantCategoryItem::LoadButtons);
    // A skin that is bought in the journal can be used at once.
    CollectionManager::Instance->OnBuySkin.Subscribe(this, &PlantCategoryItem::LoadButtons);
}

void PlantCategoryItem::CreateRowsAndButtons()
{
    const std::size_t skins = objectSo->variantsList.size();
    // The list grows inside the loop, so the template needs at least one place for it to end. Four
    // skins in rows of three make two rows, the second with one place in use.
    for (int number = 0; plantButtons.size() < skins; ++number) {
        Entity& row = rowTemplatePrefab->Clone(*rowContainer);
        row.name = "Row_" + std::to_string(number);
        row.SetActive(true);
        for (Entity* place : row.Children()) {
            // Spare places are switched off and not collected, which keeps a button's index equal
            // to its variant's.
            place->SetActive(plantButtons.size() < skins);
            if (place->IsActiveSelf())
                plantButtons.emplace_back(place->Get<CreatePlantButtonUI>());
        }
    }
}

void PlantCategoryItem::LoadButtons() const
{
    icon->sprite = objectSo->sprite;
    for (int skin = 0; skin < std::ssize(plantButtons); ++skin)
        plantButtons[skin]->CreateButton(*objectSo, skin);
}

} // namespace game
