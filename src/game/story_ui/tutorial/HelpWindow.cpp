/*
 * Ties Escape and the exit button to closing, sets the first state without announcing it, and
 * afterwards calls `OnToggled` only when the state really changes.
 */
#include "game/story_ui/tutorial/HelpWindow.h"

#include "engine/ui/Button.h"
#include "game/foundation/input/InputManager.h"

namespace game {

void HelpWindow::OnStart()
{
    InputManager::Instance->OnEscape.Subscribe(this, &HelpWindow::Hide);
    exitButton->OnClick.Subscribe(this, &HelpWindow::Hide);
    entity().SetActive(OpensAtStart());
}

void HelpWindow::SetOpen(bool open)
{
    if (entity().IsActiveSelf() == open)
        return;
    entity().SetActive(open);
    OnToggled(open);
}

} // namespace game
