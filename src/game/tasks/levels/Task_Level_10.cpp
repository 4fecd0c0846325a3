/*
 * Builds the thirteen tasks of level 10, the one table that lowers the achievement's threshold.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_10()
{
    // Nine recorded levels are enough when this one is finished, where the other tables keep the
    // default of 10. The gift is entry 12 and must leave the spot where it stands at its first
    // check, which comes only after at least ten of the twelve entries before it are done.
    TaskTable table{.name = "Task_Level_10", .LevelNumber = 10, .levelsForAchievement = 9};
    table.tasks = {
        {"Task_0_Boardgame", ObjectsGone{"boardgameElements", 4}},
        {"Task_1_FinishBoxWithFood", BoxesEmptied{{"boxWithMomsFood"}}},
        {"Task_2_FestiveTable", ItemsInZone{{"HolidayFood"}, {"breakfastZone"}, Exactly(9)}},
        {"Task_3_Cat", CatPetted{}},
        {"Task_4_FinishBoxesInGreenhouse", BoxesEmptied{{"boxWithPots", "boxWithFertilizers"}}},
        {"Task_5_ClayPots", ItemsInZone{{"ClayPot"}, {"trayZone"}, Exactly(5)}},
        {"Task_6_Seedling", ItemsInZone{{"Seedling"}, {"seedlingsZone"}, AtLeast(10)}},
        {"Task_7_PlantInVelanneRoom", PlantsInZone{"velanneRoomZone", 3}},
        {"Task_8_Dog", DogPetted{}},
        {"Task_9_PlantInGameRoom", PlantsInZone{"gameRoomZone", 3}},
        {"Task_10_BoxesWithGame", ItemsInZone{{"BoxWithGame", "TrashCanBoardGame"}, {"shelfZoneForTask"}, Exactly(6)}},
        {"Task_11_Project", ItemsInZone{{"projector"}, {"hallZone"}, Exactly(1)}},
        {"Task_12_Gift", ObjectMoved{"gift"}},
    };
    return table;
}

} // namespace game
