#include "support/Holdings.h"

#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ITaskService.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/tasks/TaskScript.h"

#include <algorithm>

namespace support {

using namespace game;

namespace {

constexpr int kPlantsInAChoice = 2;

} // namespace

Holdings::Holdings(const PlayerProgress& progress, const LevelProgress& level)
    : plants(static_cast<int>(level.infoForPlants.size() + level.PlantsOnButton_new.size()) +
             kPlantsInAChoice * level.PlantButtonCounter),
      coins(progress.Coins + progress.ACH_ExtractCoins),
      threshold(level.MaxScore),
      score(level.Score),
      tasksDone(static_cast<int>(std::ranges::count(level.TasksOnLevel, true)))
{
}

Holdings Holdings::InRoom()
{
    // Not a real save, which would have the tasks checked at moments when the game never does.
    PlayerProgress record;
    ProgressManager::Instance->UpdateProgress(record);
    PlantCreatingSystem::Instance->UpdateProgress(record);
    if (const TaskScript* script =
            dynamic_cast<const TaskScript*>(AllServices::Single<ITaskService>()->GetCurrentTask().Get()))
        for (int task = 0; task < std::ssize(script->Table().tasks); ++task)
            record.TasksOnLevel.push_back(script->IsDone(task));
    return {CurrentProgress(), record};
}

std::string Holdings::Unexplained(const Holdings& earlier) const
{
    const auto change = [](const std::string& what, int from, int to) {
        return what + " went from " + std::to_string(from) + " to " + std::to_string(to);
    };
    if (threshold < earlier.threshold)
        return change("the threshold", earlier.threshold, threshold);
    if (tasksDone < earlier.tasksDone)
        return change("the tasks done", earlier.tasksDone, tasksDone);

    const bool passedThreshold = threshold > earlier.threshold;
    if (passedThreshold ? plants <= earlier.plants : plants != earlier.plants)
        return change("plants and choices", earlier.plants, plants);

    const bool earned = tasksDone > earlier.tasksDone || passedThreshold || score >= threshold;
    if (earned ? coins < earlier.coins : coins != earlier.coins)
        return change("coins kept and spent", earlier.coins, coins);
    return "";
}

} // namespace support
