/*
 * Loads the menu scene and, once it is there, turns its resume and new-game events into entries of
 * LoadProgressState, whose flag says whether to start afresh.
 */
#include "game/foundation/startup/MenuState.h"

#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/foundation/startup/GameStateMachine.h"
#include "game/foundation/startup/LoadProgressState.h"
#include "game/foundation/startup/SceneLoader.h"
#include "game/foundation/startup/StartMenuUI.h"

namespace game {

void MenuState::Enter()
{
    sceneLoader.Load(Levels::kMenuScene, [this] { ButtonsActivate(); });
    loadingCurtain.Hide();
}

void MenuState::ButtonsActivate()
{
    // StartMenuUI sets Instance as it is created, so this has to wait for the scene and runs as
    // the load's callback.
    StartMenuUI& menu = *StartMenuUI::Instance;
    menu.OnResumeButton.Subscribe(this, [this] { stateMachine.Enter<LoadProgressState>(/*isNewGame=*/false); });
    menu.OnNewGAmeButton.Subscribe(this, [this] { stateMachine.Enter<LoadProgressState>(/*isNewGame=*/true); });
}

} // namespace game
