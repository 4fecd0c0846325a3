/*
 * Forwards a click on its entity's button to the confirmation window, asking about clearing.
 */
#include "game/creative/ClearItemsButtonUI.h"

#include "engine/ui/Button.h"
#include "game/creative/ConfirmationWindowUI.h"

namespace game {

void ClearItemsButtonUI::OnCreate()
{
    entity().Get<engine::Button>().OnClick.Subscribe(this, [this] { confirmationWindow->ShowClearItemsWindow(); });
}

} // namespace game
