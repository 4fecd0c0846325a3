/*
 * Builds the eight tasks of level 4.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_4()
{
    // Exactly(5) is not met by a sixth folder in the zone until one is taken out. Once the task is
    // ticked, moving folders away does not undo it.
    TaskTable table{.name = "Task_Level_4", .LevelNumber = 4};
    table.tasks = {
        {"Task_0_FinishBox", BoxesEmptied{{"box"}}},
        {"Task_1_FinishBoxWithDocuments", BoxesEmptied{{"boxWithDocuments"}}},
        {"Task_2_DocumentsOnTable", ItemsInZone{{"Folder"}, {"workTableZone"}, Exactly(5)}},
        {"Task_3_Badge", ObjectMoved{"badge"}},
        {"Task_4_Bottles", ItemsInZone{{"Bottle"}, {"bottlesZone"}, Exactly(2)}},
        {"Task_5_TrashOnFirstGround", ObjectsGone{"trash", 8}},
        {"Task_6_PlantsStars", ThreeStarPlants{2}},
        {"Task_7_Cat", CatPetted{}},
    };
    return table;
}

} // namespace game
