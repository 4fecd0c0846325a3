/*
 * Builds the eight tasks of level 1, from the journal to the plant stars.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_1()
{
    // An entry's position picks its row, prize and saved flag, so inserting or moving one shifts
    // all three for existing saves.
    TaskTable table{.name = "Task_Level_1", .LevelNumber = 1};
    table.tasks = {
        {"Task_0_Journal", JournalOpened{}},
        {"Task_1_Lamp", DeviceOn{{"lamp_1", "lamp_2"}}},
        {"Task_2_Bear", ObjectMoved{"bear", Start::AsAuthored}},
        {"Task_3_PlateAndCup", ItemsInZone{{"DirtyDish"}, {"tableZone"}, Exactly(2)}},
        {"Task_4_Books", ItemsInZone{{"Book"}, {"shelfZone"}, Exactly(12)}},
        {"Task_5_Cactus", CactusInZone{"TVzone"}},
        {"Task_6_Cat", CatPetted{}},
        {"Task_7_Stars", ThreeStarPlants{3}},
    };
    return table;
}

} // namespace game
