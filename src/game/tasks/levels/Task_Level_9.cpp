/*
 * Builds the ten tasks of level 9, many of which accept more than they ask for.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_9()
{
    // Task_6 adds up two zones, so 20 seedlings in one and 12 in the other reach its 32. Task_4
    // waits for secondFloor to be active, and its 13 is the number of emptyBoxes objects at first.
    TaskTable table{.name = "Task_Level_9", .LevelNumber = 9};
    table.tasks = {
        {"Task_0_FinishBoxesOnTheFirstFloor", BoxesEmptied{{"boxWithPots", "boxWithPots2", "boxWithPlates"}}},
        {"Task_1_BoxesInTruck", ItemsInZone{{"DeliveryBox"}, {"truckZone"}, AtLeast(9)}},
        {"Task_2_Balloons", ItemsInZone{{"Balloon"}, {"enterZone"}, AtLeast(4)}},
        {"Task_3_FinishBoxSecondFloor", BoxesEmptied{{"boxWithFertilizers"}}},
        {"Task_4_EmptyBoxes", ObjectsGone{"emptyBoxes", 13}, "secondFloor"},
        {"Task_5_PlantsInTerrarium", PlantsInZone{"terrariumZone", 2}},
        {"Task_6_Seedling", ItemsInZone{{"Seedling"}, {"gardenDen1Zone", "gardenDen2Zone"}, AtLeast(32)}},
        {"Task_7_PlantsStars", ThreeStarPlants{4}},
        {"Task_8_Treats", ItemsInZone{{"Treat"}, {"treatsZone"}, AtLeast(10)}},
        {"Task_9_BagDirt", ItemsInZone{{"BagDirt1"}, {"palletZone"}, AtLeast(16)}},
    };
    return table;
}

} // namespace game
