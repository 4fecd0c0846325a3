/*
 * Builds the sixteen tasks of the add-on chapter, which stays out of the achievement for finished
 * levels.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_DLCKorvesa()
{
    // LevelNumber stays unset, so RecordLevelDone returns at once for this chapter. Task names are
    // part of the translation keys, as in "Task_Level_DLCKorvesa.Task_5_Photos", so renaming one
    // needs a new key as well. Task_9 and Task_10 share tableForFoodZone but count different
    // names: five Food and two Chandelier are wanted side by side.
    TaskTable table{.name = "Task_Level_DLCKorvesa"};
    table.tasks = {
        {"Task_0_TrashOnTables", ObjectsGone{"dirtyDishes", 5}},
        {"Task_1_CandlesFirstFloor", DevicesOn{"candlesFirstFloor", 10}},
        {"Task_2_FinishBoxWithFlowers",
         BoxesEmptied{{"boxWithFlowersFirstFloor", "boxWithFlowersFirstFloor2", "boxWithFlowersFirstFloor3"}}},
        {"Task_3_FinishBoxWithBalloons", BoxesEmptied{{"boxWithBalloonsFirstFloor"}}},
        {"Task_4_Soda", ItemsInZone{{"SodaCola", "SodaSingha"}, {"kitchenZone"}, Exactly(8)}},
        {"Task_5_Photos", ItemsInZone{{"LovePhoto"}, {"shelfZoneForPhotos"}, Exactly(3)}},
        {"Task_6_FinishBoxWithFlowersOnSecondFloor", BoxesEmptied{{"boxSecondFloor", "boxSecondFloor2"}}},
        {"Task_7_CandlesSecondFloor", DevicesOn{"candlesSecondFloor", 13}},
        {"Task_8_Clothes", ObjectsGone{"clothes", 4}},
        {"Task_9_FoodWine", ItemsInZone{{"Food"}, {"tableForFoodZone"}, AtLeast(5)}},
        {"Task_10_Chandelier", ItemsInZone{{"Chandelier"}, {"tableForFoodZone"}, AtLeast(2)}},
        {"Task_11_MarryMeSign", DeviceOn{{"marryMeSign"}}},
        {"Task_12_PlantsStars", ThreeStarPlants{4}},
        {"Task_13_FinishBoxWithBalloons", ItemsInZone{{"MarryBalloon"}, {"secondFloorZoneForBalloons"}, AtLeast(4)}},
        {"Task_14_Cactus", CactusInZone{"laptopZone"}},
        {"Task_15_Ring", ObjectMoved{"ring"}},
    };
    return table;
}

} // namespace game
