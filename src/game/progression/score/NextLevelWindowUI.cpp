/*
 * Fills and shows the level's summary when the next-level button asks for it, and leaves the level
 * when the player agrees. The no button and the escape input hide it again, which changes nothing
 * else, so it can be reopened with fresh figures. Agreeing goes through LoadNextScene, which
 * reports the level, brings the progress record up to date and then hands over to the loader, in
 * that order.
 */
#include "game/progression/score/NextLevelWindowUI.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Loader.h"
#include "game/foundation/services/IAnalyticsService.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ITaskService.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/TotalScoreCalculator.h"

#include <utility>

namespace game {

void NextLevelWindowUI::Show()
{
    // The real total, not the number that the score bar may still be counting toward it.
    scoreText->text = std::to_string(TotalScoreCalculator::Instance->totalScore);
    plantsText->text = std::to_string(PlantsOnSceneCollection::Instance->collection.size());
    // Without a current task the label keeps the text it had.
    if (const Ref<ITask> tasks = AllServices::Single<ITaskService>()->GetCurrentTask())
        tasksText->text = tasks->GetFinalTasksCount();
    entity().SetActive(true);
}

void NextLevelWindowUI::LoadNextScene()
{
    // The flag is never cleared, so a second click while the next scene loads can't report or
    // advance twice.
    if (std::exchange(nextLevelStarted, true))
        return;
    AllServices::Single<IAnalyticsService>()->LevelComplete(engine::Scene::Get().Name(),
                                                            TotalScoreCalculator::Instance->totalScore);
    // The score's count after the last drop may have granted choices that the record does not hold yet.
    ProgressManager::Instance->UpdateProgress(CurrentProgress());
    AllServices::Single<Loader>()->LoadNextScene();
}

void NextLevelWindowUI::GameFinished()
{
    OnGameFinished.Raise();
    Hide();
}

void NextLevelWindowUI::OnStart()
{
    nextLevelButtonUI->OnNextLevelButton.Subscribe(this, &NextLevelWindowUI::Show);
    noButton->OnClick.Subscribe(this, &NextLevelWindowUI::Hide);
    InputManager::Instance->OnEscape.Subscribe(this, &NextLevelWindowUI::Hide);
    yesButton->OnClick.Subscribe(this, &NextLevelWindowUI::LoadNextScene);
    Hide();
}

} // namespace game
