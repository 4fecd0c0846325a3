/*
 * One window serves two questions: Show stores which was asked, sets the matching text and
 * activates the entity, and YesButtonAction later reads the stored flag to choose between clearing
 * and restarting. Yes, No, Escape and the close action all end in Hide.
 */
#include "game/creative/ConfirmationWindowUI.h"

#include "engine/input/Devices.h"
#include "engine/ui/Button.h"
#include "game/creative/ItemCreatingSystem.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/translation/LocalizedLabel.h"

namespace game {

void ConfirmationWindowUI::OnStart()
{
    yesButton->OnClick.Subscribe(this, &ConfirmationWindowUI::YesButtonAction);
    noButton->OnClick.Subscribe(this, &ConfirmationWindowUI::Hide);
    InputManager::Instance->OnEscape.Subscribe(this, &ConfirmationWindowUI::Hide);
    playerInputActions.MainMenu.CloseWindow.OnPerformed.Subscribe(this, [this] {
        engine::Devices::Get().UseUpPress();
        Hide();
    });
    Hide();
}

void ConfirmationWindowUI::YesButtonAction() const
{
    if (clearButton)
        ItemCreatingSystem::Instance->ClearAllItems();
    else
        ItemCreatingSystem::Instance->RestartItemsOnLevel();
    Hide();
}

void ConfirmationWindowUI::Show(bool clear)
{
    // Has to outlast this call, since Yes is pressed later: true clears, false restarts.
    clearButton = clear;
    question->SetKey(clear ? "Creative.Confirm.Clear" : "Creative.Confirm.Reset");
    entity().SetActive(true);
}

} // namespace game
