/*
 * Builds the six tasks of level 6.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_6()
{
    // Task_3 and Task_4 share roofZone but not their counts: one wants no WoodBox left there, the
    // other two plants. In Task_1, two plants on one table do not make up for an empty one.
    TaskTable table{.name = "Task_Level_6", .LevelNumber = 6};
    table.tasks = {
        {"Task_0_FinishBoxes", BoxesEmptied{{"boxWithPots", "boxWithPots2", "boxWithFertilizers"}}},
        {"Task_1_FlowerOnTables", PlantInEachZone{{"tableZone1", "tableZone2"}}},
        {"Task_2_DeliveryPlants", ObjectsGone{"deliveryPlants", 5}},
        {"Task_3_WoodenBoxes", ZoneCleared{"WoodBox", "roofZone", 3}},
        {"Task_4_PlantsOnRoof", PlantsInZone{"roofZone", 2}},
        {"Task_5_PlantsStars", ThreeStarPlants{2}},
    };
    return table;
}

} // namespace game
