/*
 * Ends the program through the platform once confirmed; unlike the new-game window, it also closes
 * on the gamepad's back action.
 */
#include "game/story_ui/menu/QuitGameWindowUI.h"

#include "engine/platform/Platform.h"
#include "game/story_ui/menu/MainMenuUI.h"

namespace game {

QuitGameWindowUI::QuitGameWindowUI() : ConfirmingMenuWindow(&MainMenuUI::OnQuitButton, GamepadBack::Closes) {}

void QuitGameWindowUI::Confirm()
{
    engine::Platform::Get().Quit();
}

} // namespace game
