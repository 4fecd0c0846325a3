/*
 * Asks before the current level is begun again, and on confirmation leaves the work to the Loader
 * service. The gamepad's back action does not close it.
 */
#include "game/story_ui/menu/RestartLevelWindowUI.h"

#include "game/foundation/levels/Loader.h"
#include "game/foundation/services/AllServices.h"
#include "game/story_ui/menu/MainMenuUI.h"

namespace game {

RestartLevelWindowUI::RestartLevelWindowUI()
    : ConfirmingMenuWindow(&MainMenuUI::OnRestartLevelButton, GamepadBack::Ignored)
{
}

void RestartLevelWindowUI::Confirm()
{
    AllServices::Single<Loader>()->StartLevelOver();
}

} // namespace game
