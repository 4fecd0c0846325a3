/*
 * Keeps the plants among its entity's direct children in one full list and two lists by floor.
 * UpdateChildren rebuilds all three whenever the children change, and PlantCreatingSystem also
 * calls it after loading. The switches act on the lists as last rebuilt.
 */
#include "game/room/plants/PlantsOnSceneCollection.h"

#include "game/foundation/services/StoreIntergration.h"
#include "game/room/floors/Floors.h"
#include "game/room/plants/Plant.h"

namespace game {

void PlantsOnSceneCollection::UpdateChildren()
{
    collection.clear();
    FirstFloorCollection.clear();
    SecondFloorCollection.clear();
    for (const Entity* child : entity().Children()) {
        if (Plant* plant = child->Find<Plant>()) {
            // The floor is judged only now, so a plant's list changes at the next rebuild, not as
            // it moves.
            collection.emplace_back(plant);
            (IsOnSecondFloor(*child) ? SecondFloorCollection : FirstFloorCollection).emplace_back(plant);
        }
    }

    // The larger count is tested first, so one rebuild unlocks at most one achievement: 120 plants
    // ask for the first, 60 for the second.
    if (collection.size() >= 100)
        StoreIntergration::Instance->UnlockAchievement("PLANTS100_21", 21);
    else if (collection.size() >= 50)
        StoreIntergration::Instance->UnlockAchievement("PLANTS50_20", 20);
}

void PlantsOnSceneCollection::SwitchFirstFloorCollection(bool turnOn)
{
    for (const Ref<Plant>& plant : FirstFloorCollection)
        plant->Toggle(turnOn);
}

void PlantsOnSceneCollection::SwitchSecondFloorCollection(bool turnOn)
{
    for (const Ref<Plant>& plant : SecondFloorCollection)
        plant->Toggle(turnOn);
}

void PlantsOnSceneCollection::SwitchItemsMoveOnFirstFloorPossibility(bool turnOn)
{
    for (const Ref<Plant>& plant : FirstFloorCollection)
        plant->SwitchMovement(turnOn);
}

} // namespace game
