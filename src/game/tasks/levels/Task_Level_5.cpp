/*
 * Builds the ten tasks of level 5, whose first entry is guarded.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_5()
{
    // Until secondFloor is active, Task_0 keeps one of the three shown places without being
    // measured. The other two places go on down the table meanwhile, so the guard does not hold up
    // the later tasks.
    TaskTable table{.name = "Task_Level_5", .LevelNumber = 5};
    table.tasks = {
        {"Task_0_Cups", ObjectsGone{"cups", 10}, "secondFloor"},
        {"Task_1_FinishBoxWithFertilizers", BoxesEmptied{{"boxWithFertilizers", "boxWithPots"}}},
        {"Task_2_Cat", CatPetted{}},
        {"Task_3_PlantInPhotoZone", PlantsInZone{"photoZone", 1}},
        {"Task_4_Hat", ObjectMoved{"hat"}},
        {"Task_5_PlantsInHall", PlantsInZone{"hallZone", 1}},
        {"Task_6_Pills", ObjectsGone{"tablets", 4}},
        {"Task_7_Seedling", ItemsInZone{{"Seedling"}, {"gardenZone"}, Exactly(6)}},
        {"Task_8_Chorons", ItemsInZone{{"Choron"}, {"fireplaceZone"}, Exactly(3)}},
        {"Task_9_BoxesOnTable", ItemsInZone{{"BoxForKitchen"}, {"kitchenShelfForBoxesZone"}, Exactly(8)}},
    };
    return table;
}

} // namespace game
