/*
 * Carries a level's tasks from load to payout. Construction makes one TaskCheck for each table
 * entry, and LoadProgress then restores the done flags and picks the current tasks; before that no
 * task is current, so CheckTasks has nothing to measure. A task ends either by measurement in
 * CheckTasks or by an interaction through FinishAwaiting, and both lead to TaskDone, which pays,
 * raises TaskFinished and moves the list on. A task's place in the table is its index in
 * taskDelegates, taskDone, tasksReward and tasksUI alike.
 */
#include "game/tasks/TaskScript.h"

#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ICoinService.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ITaskService.h"
#include "game/foundation/services/StoreIntergration.h"
#include "game/tasks/TaskUI.h"

#include <algorithm>
#include <iterator>

namespace game {

namespace {

constexpr std::size_t kTasksShown = 3;
constexpr int kPettingsForAchievement = 20;

} // namespace

TaskScript::TaskScript(TaskTable table, RoomRoles roles, std::vector<int> tasksReward)
    : table(std::move(table)), roles(std::move(roles)), tasksReward(std::move(tasksReward))
{
    // The parameters of the same names have been moved from, so the members are reached through
    // this.
    for (const TaskDefinition& task : this->table.tasks)
        taskDelegates.emplace_back(task, this->roles);
    taskDone.resize(taskDelegates.size() + this->table.spareFlags);
}

void TaskScript::OnCreate()
{
    AllServices::Single<ITaskService>()->SetCurrentTask(*this);
}

void TaskScript::UpdateSliders()
{
    for (const Ref<TaskUI>& row : tasksUI)
        row->GenerateStrikeThroughLines();
}

void TaskScript::CheckTasks()
{
    for (int i = 0; i < std::ssize(taskDelegates); ++i) {
        // A finished task stays current while its row animates, so its flag is tested too. If the
        // row is hidden, TaskDone replaces currentTasks at once: with 0, 1 and 2 shown, finishing
        // 0 brings up 3, which this same pass still reaches.
        if (taskDone[i] || std::ranges::count(currentTasks, i) == 0)
            continue;
        const std::optional<TaskProgress> progress = taskDelegates[i].Run(roles);
        if (progress && progress->HasCounter())
            tasksUI[i]->UpdateTaskCount(std::to_string(progress->count) + "/" +
                                        std::to_string(progress->amount.target));
        if (progress && progress->IsMet())
            TaskDone(i);
    }
}

std::string TaskScript::GetFinalTasksCount() const
{
    // Spare flags count toward the total: level 0 has no tasks but 11 spare flags, so a new game
    // reads "0 / 11".
    return std::to_string(std::ranges::count(taskDone, true)) + " / " + std::to_string(taskDone.size());
}

void TaskScript::UpdateProgress(PlayerProgress& progress)
{
    CheckTasks();
    progress.RunningLevel().TasksOnLevel = taskDone;
}

void TaskScript::LoadProgress(const PlayerProgress& progress)
{
    const std::vector<bool>& saved = progress.RunningLevel().TasksOnLevel;
    // A shorter save leaves the remaining flags as they were, and a longer one loses its surplus.
    std::copy_n(saved.begin(), std::min(saved.size(), taskDone.size()), taskDone.begin());
    GetCurrentTasks();
}

void TaskScript::CatCountUpdate()
{
    if (++CurrentProgress().ACH_Cat >= kPettingsForAchievement)
        StoreIntergration::Instance->UnlockAchievement("CAT_22", 22);
    FinishAwaiting<CatPetted>();
}

void TaskScript::DogCountUpdate()
{
    if (++CurrentProgress().ACH_Dog >= kPettingsForAchievement)
        StoreIntergration::Instance->UnlockAchievement("DOG_23", 23);
    FinishAwaiting<DogPetted>();
}

void TaskScript::JournalTask_Finished()
{
    FinishAwaiting<JournalOpened>();
}

std::vector<Ref<Entity>> TaskScript::ThingsAskedFor() const
{
    std::vector<Ref<Entity>> things;
    for (const int task : currentTasks)
        std::ranges::move(taskDelegates[task].ThingsAskedFor(roles), std::back_inserter(things));
    return things;
}

std::vector<Ref<Entity>> TaskScript::PlacesAskedFor() const
{
    std::vector<Ref<Entity>> places;
    for (const int task : currentTasks)
        std::ranges::move(taskDelegates[task].PlacesAskedFor(roles), std::back_inserter(places));
    return places;
}

void TaskScript::GetCurrentTasks()
{
    currentTasks.clear();
    for (int i = 0; i < std::ssize(taskDelegates) && currentTasks.size() < kTasksShown; ++i)
        if (!taskDone[i])
            currentTasks.push_back(i);
    if (currentTasks.empty())
        RecordLevelDone();

    for (std::size_t i = 0; i < tasksUI.size(); ++i) {
        tasksUI[i]->UpdateTaskPrize(tasksReward[i]);
        tasksUI[i]->entity().SetActive(false);
    }
    for (const int task : currentTasks) {
        TaskUI& row = *tasksUI[task];
        row.entity().SetActive(true);
        // Activating a row is not enough while the list around it is hidden, and a fade cannot run
        // then.
        if (row.entity().IsActive())
            row.SlowShowTask();
        else
            row.InstantShowTask();
    }
    if (allDone)
        allDone->SetActive(currentTasks.empty());
}

void TaskScript::RecordLevelDone() const
{
    if (!table.LevelNumber)
        return;
    std::vector<int>& levels = CurrentProgress().ACH_TaskDoneList;
    if (std::ranges::count(levels, *table.LevelNumber) == 0)
        levels.push_back(*table.LevelNumber);
    if (std::ssize(levels) >= table.levelsForAchievement)
        StoreIntergration::Instance->UnlockAchievement("TASKS_16", 16);
}

void TaskScript::TaskDone(int taskNumber)
{
    if (taskDone[taskNumber])
        return;
    // Set before the payout, so a repeated call returns above without paying again.
    taskDone[taskNumber] = true;
    AllServices::Single<ICoinService>()->AddCoin(tasksReward[taskNumber]);
    // Raised before the row is tested below, because a listener may open the list and so let the
    // row play its strike.
    TaskFinished.Raise();
    if (tasksUI[taskNumber]->entity().IsActive())
        tasksUI[taskNumber]->TaskDone([this] { OnTaskCompleted(); });
    else
        GetCurrentTasks();
}

void TaskScript::OnTaskCompleted()
{
    GetCurrentTasks();
    // Measures the task that has just come up, which also arms it for interactions, without
    // waiting for the next save.
    CheckTasks();
}

template <typename Interaction>
void TaskScript::FinishAwaiting()
{
    for (int i = 0; i < std::ssize(taskDelegates); ++i)
        if (taskDelegates[i].Awaits<Interaction>())
            TaskDone(i);
}

} // namespace game
