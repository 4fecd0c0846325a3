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
    progressService.Progress().CreativeMode = Levels::IsCreative(sceneName);
    sceneLoader.Load(sceneName, [this] { OnLoaded(); });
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
    stateMachine.Enter<GameLoopState>();
}

} // namespace game
