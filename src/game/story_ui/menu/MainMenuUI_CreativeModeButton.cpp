/*
 * Unlocks its button when the level number is found among the progress record's opened levels, and
 * passes a click on to the main menu, which changes the level.
 */
#include "game/story_ui/menu/MainMenuUI_CreativeModeButton.h"

#include "engine/ui/Button.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/widgets/HoverColorUI.h"

#include <algorithm>

namespace game {

void MainMenuUI_CreativeModeButton::OnStart()
{
    // Checked once, at the start. A locked button keeps its lock image and gets no click handler.
    if (std::ranges::count(CurrentProgress().OpenedLevels, levelNumber) > 0) {
        lockImage->SetActive(false);
        button->OnClick.Subscribe(this, &MainMenuUI_CreativeModeButton::ClickButton);
    }
    if (auto* hover = button->entity().Find<HoverColorUI>())
        hover->StartHover();
}

void MainMenuUI_CreativeModeButton::ClickButton() const
{
    MainMenuUI::Instance->CreativeModeButton(levelNumber);
}

} // namespace game
