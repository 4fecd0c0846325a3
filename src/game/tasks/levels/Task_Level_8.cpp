/*
 * Builds the ten tasks of level 8, two of them met by petting.
 */
#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_8()
{
    // In a new game both petting tasks are among the first three, so the first check arms them. A
    // petting before that check counts toward its achievement but not toward the task.
    TaskTable table{.name = "Task_Level_8", .LevelNumber = 8};
    table.tasks = {
        {"Task_0_Cat", CatPetted{}},
        {"Task_1_Dog", DogPetted{}},
        {"Task_2_GiftBox", ItemsInZone{{"GiftBox"}, {"cristmasTreeZone"}, Exactly(4)}},
        {"Task_3_Castle", ObjectsGone{"castleItems", 20}},
        {"Task_4_HolidayFood", ItemsInZone{{"HolidayFood"}, {"tableZone"}, Exactly(7)}},
        {"Task_5_Sleigh", ItemsInZone{{"Sleigh"}, {"garageZone"}, Exactly(1)}},
        {"Task_6_Cactus", CactusInZone{"computerZone"}},
        {"Task_7_PlantInTiroRoom", PlantsInZone{"tiroRoomZone", 1}},
        {"Task_8_Pots", ItemsInZone{{"QuestPot"}, {"shelfZone"}, Exactly(7)}},
        {"Task_9_FootballBall", ItemsInZone{{"FootballBall"}, {"tiroRoomZone"}, Exactly(1)}},
    };
    return table;
}

} // namespace game
