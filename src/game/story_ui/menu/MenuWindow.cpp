/*
 * Runs the common life of a menu window. It starts active, wires its events, and then deactivates
 * itself until its opener event calls Show. InnerWindowOpen on the menu is the shared flag that
 * Show raises and Hide lowers.
 */
#include "game/story_ui/menu/MenuWindow.h"

#include "engine/input/Devices.h"
#include "engine/ui/Button.h"
#include "game/foundation/input/InputManager.h"
#include "game/story_ui/menu/MainMenuUI.h"

namespace game {

void MenuWindow::OnStart()
{
    (*MainMenuUI::Instance.*opener).Subscribe(this, &MenuWindow::Show);
    InputManager::Instance->OnEscape.Subscribe(this, &MenuWindow::Hide);
    exitButton->OnClick.Subscribe(this, &MenuWindow::Hide);
    if (back == GamepadBack::Closes)
        playerInputActions.MainMenu.CloseWindow.OnPerformed.Subscribe(this, [this] {
            // Before Hide, which makes the menu listen to its own controls again.
            engine::Devices::Get().UseUpPress();
            Hide();
        });
    Bind();
    entity().SetActive(false);
}

void MenuWindow::OnEnable()
{
    playerInputActions.MainMenu.Enable();
}

void MenuWindow::OnDisable()
{
    playerInputActions.MainMenu.Disable();
}

void MenuWindow::Show()
{
    MainMenuUI::Instance->InnerWindowOpen = true;
    OnOpening();
    entity().SetActive(true);
}

void MenuWindow::Hide()
{
    // Closed windows hear Escape too; without this check they would clear InnerWindowOpen while
    // another window is open.
    if (!IsActiveAndEnabled())
        return;
    // A window that was opened over the room gives the room back, not a menu that is not there.
    MainMenuUI& menu = *MainMenuUI::Instance;
    menu.isActive = menu.entity().IsActive();
    menu.InnerWindowOpen = false;
    entity().SetActive(false);
}

} // namespace game
