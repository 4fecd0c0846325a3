/*
 * Builds the buttons that clear and reset the creative room, and the window in which the player
 * confirms either. Both buttons refer to the same ConfirmationWindowUI, so the window has to be
 * made before them.
 */
#include "engine/ui/Button.h"
#include "game/creative/ClearItemsButtonUI.h"
#include "game/creative/ConfirmationWindowUI.h"
#include "game/creative/RestartItemsPosionUI.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/creative/CreativeInterface.h"

namespace game {

using namespace engine;

Entity& BuildRoomReset(Widget windows, Widget buttons)
{
    const ModalWindow window = windows.AddWindow("ConfirmReset", Tr("Creative.Confirm.Title"));
    // Leaves No and Yes as the window's two answers.
    window.close.Hidden();
    auto& confirmation = window.root.Add<ConfirmationWindowUI>();
    // Starts with the wording for clearing. The text is kept in the component, as the reset button
    // opens the same window.
    confirmation.question = window.body.AddText(Tr("Creative.Confirm.Clear")).Centered();
    const Widget answers = window.body.AddRow(24, Align::Center);
    confirmation.noButton = answers.AddButton(Tr("Menu.No"), "secondary").Named("No").MinSize(200, 0);
    confirmation.yesButton = answers.AddButton(Tr("Menu.Yes"), "danger").Named("Yes").MinSize(200, 0);

    buttons.AddButton(Tr("Creative.Clear"), "secondary", "bin")
        .Named("ClearRoom")
        .Add<ClearItemsButtonUI>()
        .confirmationWindow = confirmation;
    buttons.AddButton(Tr("Creative.Reset"), "secondary", "restart")
        .Named("ResetRoom")
        .Add<RestartItemsPosionUI>()
        .confirmationWindow = confirmation;
    return window.root.entity();
}

} // namespace game
