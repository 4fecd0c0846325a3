/*
 * Builds the ten tasks of level 3.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_3()
{
    // The totals 8 and 4 are the numbers of objects that trashBoxes and trashPlants hold at first,
    // so they must change with the room. Task_6 adds up both names: one of each will do.
    TaskTable table{.name = "Task_Level_3", .LevelNumber = 3};
    table.tasks = {
        {"Task_0_Humidify", DeviceOn{{"humidifyer1"}}},
        {"Task_1_TrashBoxes", ObjectsGone{"trashBoxes", 8}},
        {"Task_2_Cat", CatPetted{}},
        {"Task_3_FinishBox", BoxesEmptied{{"box_1", "box_2"}}},
        {"Task_4_TrashPlants", ObjectsGone{"trashPlants", 4}},
        {"Task_5_SmallPlantsOnWindowsill", PlantsInZone{"windowsillZone", 3}},
        {"Task_6_Shoes", ItemsInZone{{"Slippers", "Shoes"}, {"shoeZone"}, Exactly(2)}},
        {"Task_7_PlantsOnBalcony", PlantsInZone{"balconyZone", 4}},
        {"Task_8_PlantsStars", ThreeStarPlants{3}},
        {"Task_9_Mouse", ObjectMoved{"mouse"}},
    };
    return table;
}

} // namespace game
