#pragma once

#include "game/foundation/services/ITask.h"
#include "game/tasks/TaskCheck.h"

namespace game {

class TaskUI;

/// A level's to-do list. It shows the first three open tasks, checks them at every save, and pays each prize once.
class TaskScript final : public engine::Component, public ITask {
public:
    TaskScript(TaskTable table, RoomRoles roles, std::vector<int> tasksReward);

    /// One row to a task.
    std::vector<Ref<TaskUI>> tasksUI;
    /// Shown in place of the rows when no task is left.
    Ref<Entity> allDone;

    const TaskTable& Table() const { return table; }
    const RoomRoles& Roles() const { return roles; }
    const std::vector<int>& CurrentTasks() const { return currentTasks; }
    bool IsDone(int task) const { return taskDone.at(task); }

    void UpdateSliders() override;
    void CheckTasks() override;
    std::string GetFinalTasksCount() const override;
    std::vector<Ref<Entity>> ThingsAskedFor() const override;
    std::vector<Ref<Entity>> PlacesAskedFor() const override;
    void UpdateProgress(PlayerProgress& progress) override;
    void LoadProgress(const PlayerProgress& progress) override;

    // The interactions that tasks and achievements listen for.
    void CatCountUpdate();
    void DogCountUpdate();
    void JournalTask_Finished();

private:
    void OnCreate() override;

    void GetCurrentTasks();
    void RecordLevelDone() const;
    void TaskDone(int taskNumber);
    void OnTaskCompleted();
    template <typename Interaction>
    void FinishAwaiting();

    TaskTable table;
    RoomRoles roles;
    std::vector<int> tasksReward;
    std::vector<TaskCheck> taskDelegates;
    std::vector<bool> taskDone;
    std::vector<int> currentTasks;
};

} // namespace game
