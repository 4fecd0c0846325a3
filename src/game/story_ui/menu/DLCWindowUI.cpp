/*
 * Passes the chosen chapter to the main menu once; the flag is never reset, so further clicks on
 * any card load nothing.
 */
#include "game/story_ui/menu/DLCWindowUI.h"

#include "game/story_ui/menu/MainMenuUI.h"

#include <utility>

namespace game {

DLCWindowUI::DLCWindowUI() : MenuWindow(&MainMenuUI::OnDlcButton, GamepadBack::Ignored) {}

void DLCWindowUI::PlayChapter(const std::string& chapterName)
{
    if (!std::exchange(doubleClickProtection, true))
        MainMenuUI::Instance->DLCButton(chapterName);
}

} // namespace game
