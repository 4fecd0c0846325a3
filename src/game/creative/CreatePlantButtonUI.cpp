/*
 * Ties a palette button to one skin of a plant and, on a click, asks PlantCreatingSystem for it.
 * CreateButton has to run first, because it fills in the object and GUID that CreatePlant passes
 * on; until then a click only writes a log line.
 */
#include "game/creative/CreatePlantButtonUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/creative/CreativeModeButtonsUI.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/PlantCreatingSystem.h"

namespace game {

void CreatePlantButtonUI::OnCreate()
{
    entity().Get<engine::Button>().OnClick.Subscribe(this, &CreatePlantButtonUI::CreatePlant);
}

void CreatePlantButtonUI::CreateButton(const ObjectSO& objectSo, int variant)
{
    const Variant& skin = objectSo.variantsList.at(variant);
    objectSO = &objectSo;
    guid = skin.GUID;
    buttonImage->sprite = skin.variantSprite;
    // The lock picture's own active flag is the lock state that CreatePlant tests, so a change of
    // ownership shows only after another call.
    lockImage->SetActive(!CollectionManager::Instance->playerCollection.Contains(guid));
}

void CreatePlantButtonUI::CreatePlant() const
{
    if (!objectSO)
        engine::Log::Info("Нет Scriptable Object у кнопки!");
    else if (!lockImage->IsActiveSelf()) {
        PlantCreatingSystem::Instance->CreatePlant(*objectSO, guid);
        // A pick that put nothing in the hand leaves the palettes open.
        if (MovementSystem::Instance->isMoving)
            CreativeModeButtonsUI::HideEveryPalette();
    }
}

} // namespace game
