#pragma once

#include "game/tasks/TaskGoal.h"

#include <optional>

namespace game {

struct TaskDefinition {
    std::string name;
    TaskGoal goal;
    /// The role of an object that must be active for the task to be checked at all; empty for most tasks.
    std::string guard;
};

/// One level's tasks, in the order they come up.
struct TaskTable {
    std::string name;
    /// Set for the levels that count toward the achievement for doing every task.
    std::optional<int> LevelNumber;
    int levelsForAchievement = 10;
    std::vector<TaskDefinition> tasks;
    /// Done flags that the save keeps although no task stands behind them.
    int spareFlags = 0;

    /// The translation key of a task's description.
    std::string TextKey(const TaskDefinition& task) const { return name + "." + task.name; }
};

} // namespace game
