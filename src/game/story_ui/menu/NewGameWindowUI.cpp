/*
 * Ties a confirming window to the menu's new-game event and hands the confirmed choice back to the
 * menu.
 */
#include "game/story_ui/menu/NewGameWindowUI.h"

#include "game/story_ui/menu/MainMenuUI.h"

namespace game {

NewGameWindowUI::NewGameWindowUI() : ConfirmingMenuWindow(&MainMenuUI::OnNewGameButton, GamepadBack::Ignored) {}

void NewGameWindowUI::Confirm()
{
    MainMenuUI::Instance->SetNewGameStarted();
}

} // namespace game
