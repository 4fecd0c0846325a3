/*
 * Builds the eight tasks of level 7, the last of them guarded.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_7()
{
    // Task_7 is guarded by emptyTableZone1, which is not one of the zones it measures. Task_6 uses
    // AtLeast, so a sixteenth seedling does no harm, and Task_1 has a target of 1 and therefore
    // shows no counter.
    TaskTable table{.name = "Task_Level_7", .LevelNumber = 7};
    table.tasks = {
        {"Task_0_FinishBoxesOnTheFirstFloor", BoxesEmptied{{"box", "boxWithFertilizers", "boxWithFurniture"}}},
        {"Task_1_Signboard", ItemsInZone{{"Signboard"}, {"streetZone"}, Exactly(1)}},
        {"Task_2_PlantInCoffeeZone", PlantsInZone{"coffeeZone", 3}},
        {"Task_3_PlantsForDelivery", ObjectsGone{"plantsForDelivery", 3}},
        {"Task_4_PlantsInTerrarium", PlantsInZone{"terrariumZone", 2}},
        {"Task_5_PlantsStars", ThreeStarPlants{4}},
        {"Task_6_Seedling", ItemsInZone{{"Seedling"}, {"seedlingsZone"}, AtLeast(15)}},
        {"Task_7_FlowerOnTables", PlantInEachZone{{"tableZone1", "tableZone2"}}, "emptyTableZone1"},
    };
    return table;
}

} // namespace game
