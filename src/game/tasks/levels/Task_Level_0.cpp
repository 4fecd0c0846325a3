#include "game/tasks/levels/LevelTasks.h"

namespace game {

TaskTable Task_Level_0()
{
    // The first room belongs to the tutorial and has nothing to tick off.
    return {.name = "Task_Level_0", .spareFlags = 11};
}

} // namespace game
