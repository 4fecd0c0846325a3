/*
 * Turns a level number and a GUID into a live item through Make, which CreateItem and LoadItem
 * share: the first puts the item in the player's hand, the second leaves the placing to its
 * caller. ClearAllItems empties the room and saves. RestartItemsOnLevel builds on it, giving the
 * scene a fresh progress entry and loading from that.
 */
#include "game/creative/ItemCreatingSystem.h"

#include "engine/scene/Scene.h"
#include "game/foundation/levels/Loader.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/services/StoreIntergration.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kItemsForAchievement = 50;

void Remove(Entity& thing)
{
    // Inactive at once, so that the save which follows no longer finds it.
    thing.SetActive(false);
    thing.Destroy();
}

} // namespace

void ItemCreatingSystem::CreateItem(int levelNumber, const std::string& itemGUID) const
{
    if (MovementSystem::Instance->isMoving)
        return;
    // The upper floor's parent is chosen only if it exists and is active, so a room of one floor
    // falls back to itemsParent.
    IMovable* item = Make(levelNumber, itemGUID, itemsParentSecondFloor && itemsParentSecondFloor->IsActive());
    if (!item)
        return;
    StoreIntergration::Instance->UnlockAchievement("ITEM1_12", 12);
    // Counts items made, not items in the room, and clearing does not lower it: a count of 49
    // becomes 50 here and unlocks, and later items ask again.
    if (++CurrentProgress().ACH_ItemsCount >= kItemsForAchievement)
        StoreIntergration::Instance->UnlockAchievement("ITEM50_13", 13);
    MovementSystem::Instance->StartMovingTransform(item->entity(), true, *item);
    item->ToggleOutline(true);
}

IMovable* ItemCreatingSystem::LoadItem(int levelNumber, const std::string& itemGUID, float itemWorldPositionY) const
{
    // The saved height picks the floor: 0 goes to the lower parent, 0.5 to the upper one if there
    // is one.
    return Make(levelNumber, itemGUID, itemsParentSecondFloor && itemWorldPositionY > 0);
}

void ItemCreatingSystem::ClearAllItems() const
{
    MovementSystem::Instance->RemoveCarried();
    for (const Ref<Entity>& parent : {itemsParent, itemsParentSecondFloor})
        if (parent)
            for (Entity* item : parent->Children())
                Remove(*item);
    // The collection is emptied before the loop starts, so nothing that a removal does to it can
    // upset the iteration.
    for (const Ref<Plant>& plant : std::exchange(PlantsOnSceneCollection::Instance->collection, {}))
        Remove(plant->entity());
    AllServices::Single<ISaveLoadService>()->SaveProgress();
}

void ItemCreatingSystem::RestartItemsOnLevel() const
{
    ClearAllItems();
    PlayerProgress& progress = CurrentProgress();
    // The fresh entry must be in place before the progress is handed to LoadProgress.
    progress.CreativeModeProgresses[engine::Scene::Get().Name()] =
        CreativeModeProgress(AllServices::Single<Loader>()->currentCreativeModeSceneNumber);
    MovementSystem::Instance->LoadProgress(progress);
    // There and back: the switch applies the shown floor's rules to the new things.
    for (int turn = 0; switchFloorButton && turn < 2; ++turn)
        switchFloorButton->SwitchFloor();
    AllServices::Single<ISaveLoadService>()->SaveProgress();
}

IMovable* ItemCreatingSystem::Make(int levelNumber, const std::string& itemGUID, bool upstairs) const
{
    // With three lists, levels 0 to 2 pass, while -1 and 3 give null.
    if (levelNumber < 0 || levelNumber >= std::ssize(levelItems))
        return nullptr;
    const auto& list = levelItems[levelNumber];
    // Searched from the back, so the last of several entries with the same GUID wins.
    const auto entry = std::ranges::find(list.rbegin(), list.rend(), itemGUID, &ItemsForCreativeModeSO::guid);
    if (entry == list.rend())
        return nullptr;
    // Lives until the return, so it spans the prefab call and the fields set after it.
    const engine::Scene::Wiring wiring;
    auto& item = entry->prefab(upstairs ? *itemsParentSecondFloor : *itemsParent).Get<IMovable>();
    item.itemGUID = itemGUID;
    item.itemLevelNumber = levelNumber;
    return &item;
}

} // namespace game
