/*
 * Calls the builder whose position in the array equals the level number, so order matters; at()
 * throws for a number outside it.
 */
#include "game/tasks/levels/LevelTasks.h"

#include <array>

namespace game {

TaskTable TasksOfLevel(int level)
{
    constexpr std::array kTables{Task_Level_0, Task_Level_1, Task_Level_2,  Task_Level_3,
                                 Task_Level_4, Task_Level_5, Task_Level_6,  Task_Level_7,
                                 Task_Level_8, Task_Level_9, Task_Level_10, Task_Level_DLCKorvesa};
    return kTables.at(level)();
}

} // namespace game
