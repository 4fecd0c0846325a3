#pragma once

#include "game/tasks/TaskTable.h"

namespace game {

TaskTable Task_Level_0();
TaskTable Task_Level_1();
TaskTable Task_Level_2();
TaskTable Task_Level_3();
TaskTable Task_Level_4();
TaskTable Task_Level_5();
TaskTable Task_Level_6();
TaskTable Task_Level_7();
TaskTable Task_Level_8();
TaskTable Task_Level_9();
TaskTable Task_Level_10();
TaskTable Task_Level_DLCKorvesa();

/// The table of level 0 to 10, or of the add-on chapter, which is level 11.
TaskTable TasksOfLevel(int level);

} // namespace game
