/*
 * Passes the help window's open state to two main menu flags, setting both on opening and clearing
 * both on closing.
 */
#include "game/story_ui/tutorial/TutorialWindowUI.h"

#include "game/story_ui/menu/MainMenuUI.h"

namespace game {

void TutorialWindowUI::OnToggled(bool open)
{
    MainMenuUI::Instance->InnerWindowOpen = open;
    MainMenuUI::Instance->isActive = open;
}

} // namespace game
