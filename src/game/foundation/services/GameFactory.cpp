/*
 * Collects the loaded scene's components that take part in loading and saving. WarmUp offers the
 * candidates to Register one by one, which sorts them into the two lists by what they implement,
 * and Cleanup empties both. A second WarmUp without a Cleanup between would list everything twice.
 */
#include "game/foundation/services/GameFactory.h"

#include "game/foundation/services/IBoxService.h"
#include "game/foundation/services/ITaskService.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/story_ui/menu/SettingsUI.h"

namespace game {

void GameFactory::Cleanup()
{
    readers.clear();
    writers.clear();
}

void GameFactory::WarmUp()
{
    // Loading and saving both go in this order: each may rely on those before it.
    Register(ProgressManager::Instance);
    Register(NewScoreUI::Instance);
    Register(NextLevelButtonUI::Instance);
    Register(TotalScoreCalculator::Instance);
    Register(CollectionManager::Instance);
    Register(SettingsUI::Instance);
    Register(MovementSystem::Instance);
    Register(PlantCreatingSystem::Instance);
    // The task script, like the boxes below, must have been handed to its service by now, or it is
    // left out of loading and saving.
    Register(AllServices::Single<ITaskService>()->GetCurrentTask());
    RegisterBoxesOnLevel();
}

void GameFactory::Register(engine::Ref<ISavedProgressReader> reader)
{
    if (!reader)
        return;
    // A component that can also write goes into both lists, while a mere reader goes into readers
    // alone.
    if (auto* writer = dynamic_cast<ISavedProgress*>(reader.Get()))
        writers.emplace_back(writer);
    readers.push_back(reader);
}

void GameFactory::RegisterBoxesOnLevel()
{
    for (const auto& box : AllServices::Single<IBoxService>()->GetCurrentBoxes())
        Register(box);
}

} // namespace game
