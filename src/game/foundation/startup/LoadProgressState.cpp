/*
 * Settles which progress the game goes on with, then passes its current level to LoadLevelState. A
 * new game clears the record in memory; otherwise the save is read, mended and put in the record's
 * place.
 */
#include "game/foundation/startup/LoadProgressState.h"

#include "engine/core/Log.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/NewProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/startup/GameStateMachine.h"
#include "game/foundation/startup/LoadLevelState.h"
#include "game/foundation/startup/WindowModes.h"

namespace game {

void LoadProgressState::Enter(bool isNewGame)
{
    if (isNewGame)
        ClearProgress(progressService.Progress());
    else
        LoadProgressOrInitNew();
    stateMachine.Enter<LoadLevelState>(progressService.Progress().currentLevel);
}

void LoadProgressState::LoadProgressOrInitNew()
{
    std::optional<PlayerProgress> saved = saveLoadService.LoadProgress();
    PlayerProgress progress = saved ? *std::move(saved) : NewProgress();
    AddMissingRooms(progress);
    // Enter opens whatever currentLevel holds, so a name that is no story level has to be replaced
    // before the progress is handed over.
    if (!Levels::IsStory(progress.currentLevel)) {
        engine::Log::Warning("The saved level \"" + progress.currentLevel + "\" is unknown; opening the first level");
        progress.currentLevel = Levels::Scene(0);
    }
    ApplyWindowMode(progress.WindowMode);
    // Last, because the progress is moved away here and the steps above still read it.
    progressService.SetProgress(std::move(progress));
}

} // namespace game
