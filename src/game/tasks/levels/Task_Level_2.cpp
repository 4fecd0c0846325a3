/*
 * Builds the eight tasks of level 2, one of them guarded.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_2()
{
    // Task_2 names tableZone as both zone and guard: while that object is inactive the task is not
    // measured, yet it still takes one of the three shown places.
    TaskTable table{.name = "Task_Level_2", .LevelNumber = 2};
    table.tasks = {
        {"Task_0_Humidify", DeviceOn{{"humidifyer1"}}},
        {"Task_1_FinishBoxOnSecondFloor", BoxesEmptied{{"box"}}},
        {"Task_2_SuvanisStuff", ZoneCleared{"SuvanisStuff", "tableZone", 5}, "tableZone"},
        {"Task_3_PlantsOnWindowsill", PlantsInZone{"windowsillZone", 2}},
        {"Task_4_Cactus", CactusInZone{"computerZone"}},
        {"Task_5_FinishBoxOnFirstFloor", BoxesEmptied{{"noodleBox"}}},
        {"Task_6_Stars", ThreeStarPlants{4}},
        {"Task_7_PlantsOnCloset", PlantsInZone{"closetZone", 1}},
    };
    return table;
}

} // namespace game
