/*
 * A click on this entity's button opens the confirmation window with the question about
 * restarting.
 */
#include "game/creative/RestartItemsPosionUI.h"

#include "engine/ui/Button.h"
#include "game/creative/ConfirmationWindowUI.h"

namespace game {

void RestartItemsPosionUI::OnCreate()
{
    entity().Get<engine::Button>().OnClick.Subscribe(this, [this] { confirmationWindow->ShowRestartItemWindow(); });
}

} // namespace game
