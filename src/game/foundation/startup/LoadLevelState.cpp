/*
 * Takes the game from one room to the next. Enter covers the screen and starts a load that
 * finishes later; OnLoaded then hands the progress to the readers and enters GameLoopState, a
 * change that calls Exit and so lifts the curtain.
 */
#include "game/foundation/startup/LoadLevelState.h"

#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/foundation/services/IGameFactory.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/startup/GameLoopState.h"
#include "game/foundation/startup/GameStateMachine.h"
#include "game/foundation/startup/SceneLoader.h"

namespace game {

void LoadLevelState::Enter(std::string sceneName)
{
    loadingCurtain.Show(sceneName);
    gameFactory.Cleanup();
    // Set before the load, so that whatever the new scene builds finds the flag for its own room.
    progressService.Progress().CreativeMode = Levels::IsCreative(sceneName);
    // The loading screen goes on moving while a new player's driver is readied.
    sceneLoader.Load(
        sceneName, [this] { OnLoaded(); }, SceneLoader::Start::AfterWarmUp);
}

void LoadLevelState::Exit()
{
    loadingCurtain.Hide();
}

void LoadLevelState::OnLoaded()
{
    gameFactory.WarmUp();
    for (const auto& reader : gameFactory.ProgressReaders())
        reader->LoadProgress(progressService.Progress());
    // Last, because GameLoopState saves as it is entered, and the readers must have taken their
    // state by then.
    stateMachine.Enter<GameLoopState>();
}

} // namespace game
