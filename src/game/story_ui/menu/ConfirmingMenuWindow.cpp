/*
 * Sends no to Hide, and yes to Confirm once only, since the confirmed flag is never reset.
 */
#include "game/story_ui/menu/ConfirmingMenuWindow.h"

#include "engine/ui/Button.h"

#include <utility>

namespace game {

void ConfirmingMenuWindow::Bind()
{
    noButton->OnClick.Subscribe(this, &MenuWindow::Hide);
    yesButton->OnClick.Subscribe(this, [this] {
        if (!std::exchange(confirmed, true))
            Confirm();
    });
}

} // namespace game
