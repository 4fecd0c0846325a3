/*
 * Remembers the current level's task script in one reference, which is empty until it is set and
 * again after ClearCurrentTask.
 */
#pragma once

#include "game/foundation/services/ITaskService.h"

namespace game {

class TaskService final : public ITaskService {
public:
    void SetCurrentTask(Ref<ITask> task) override { currentLevelTask = task; }
    Ref<ITask> GetCurrentTask() const override { return currentLevelTask; }
    void ClearCurrentTask() override { currentLevelTask = nullptr; }

private:
    Ref<ITask> currentLevelTask;
};

} // namespace game
