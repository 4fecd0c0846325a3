#include "game/foundation/levels/Loader.h"

#include "engine/scene/Scene.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/services/IBoxService.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/services/ITaskService.h"
#include "game/foundation/startup/GameStateMachine.h"
#include "game/foundation/startup/LoadLevelState.h"
#include "game/foundation/startup/LoadProgressState.h"

#include <algorithm>

namespace game {
namespace {

/// Where the tutorial takes up again in a level: the journal in the second, the floors in the third, then its end.
int TutorialStepFor(int level)
{
    constexpr int kJournalStep = 18, kFloorStep = 20, kLastStep = 21;
    return level == 1 ? kJournalStep : level == 2 ? kFloorStep : kLastStep;
}

void Save()
{
    AllServices::Single<ISaveLoadService>()->SaveProgress();
}

void ForgetRoom()
{
    AllServices::Single<ITaskService>()->ClearCurrentTask();
    AllServices::Single<IBoxService>()->ClearCurrenBoxes();
}

} // namespace

void Loader::LoadNextScene()
{
    const std::string& scene = engine::Scene::Get().Name();
    const int finished = Levels::IsCreative(scene) ? 0 : Levels::NumberOf(scene).value_or(0);
    AddLevelIfNew(finished);
    if (HandleSpecialLevels(finished))
        return;

    PlayerProgress& progress = progressService.Progress();
    if (finished == 0)
        progress.IsShowJournal = true;
    progress.TutorialStep = TutorialStepFor(finished + 1);
    progress.currentLevel = Levels::Scene(finished + 1);
    // The choices granted here and not made yet go on with the player, besides the next level's own.
    const int choicesLeft = progress.PlantButtonCounter;
    progress.StartAfresh();
    progress.PlantButtonCounter += std::max(choicesLeft, 0);
    progress.LevelStartCoins = progress.Coins;
    progress.showNewCreativeModeLevel = true;
    Open(progress.currentLevel);
}

void Loader::LoadStoryModeLevel()
{
    Save();
    Open(progressService.Progress().currentLevel);
}

void Loader::LoadDLCLevel(const std::string& dlcLevelName)
{
    PlayerProgress& progress = progressService.Progress();
    progress.LevelStartCoins = progress.Coins;
    // Or the room that is left would lose the plants that were chosen and paid for since its last drop.
    Save();
    Open(dlcLevelName);
}

void Loader::LoadCreativeModeLevel(int levelNumber)
{
    currentCreativeModeSceneNumber = levelNumber;
    std::erase(progressService.Progress().CreativeModeNewLevels, levelNumber);
    Save();
    Open(Levels::CreativeScene(levelNumber));
}

void Loader::StartLevelOver()
{
    const std::string& scene = engine::Scene::Get().Name();
    PlayerProgress& progress = progressService.Progress();
    progress.RunningLevel().StartAfresh();
    progress.Coins = progress.LevelStartCoins;
    for (int id = 0; id < Levels::kDialogueCount; ++id)
        if (Levels::HasDialogue(scene, id))
            progress.DialogsStart[Levels::DialogueKey(scene, id)] = true;
    Open(scene);
}

void Loader::StartNewGame()
{
    ForgetRoom();
    gameStateMachine.Enter<LoadProgressState>(/*isNewGame=*/true);
}

void Loader::AddLevelIfNew(int level)
{
    std::vector<int>& opened = progressService.Progress().OpenedLevels;
    if (std::ranges::count(opened, level) == 0)
        opened.push_back(level);
}

bool Loader::HandleSpecialLevels(int level)
{
    if (level == Levels::kAddOn)
        LoadStoryModeLevel();
    else if (level == Levels::kLastStory)
        Save(); // No room follows whose entry would save it.
    return level >= Levels::kLastStory;
}

void Loader::Open(const std::string& sceneName)
{
    ForgetRoom();
    gameStateMachine.Enter<LoadLevelState>(sceneName);
}

} // namespace game
