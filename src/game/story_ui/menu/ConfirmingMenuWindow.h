#pragma once

#include "game/story_ui/menu/MenuWindow.h"

namespace game {

/// A menu window that asks yes or no. Yes acts once; no closes the window.
class ConfirmingMenuWindow : public MenuWindow {
public:
    Ref<engine::Button> yesButton;
    Ref<engine::Button> noButton;

protected:
    using MenuWindow::MenuWindow;

private:
    virtual void Confirm() = 0;
    void Bind() final;

    bool confirmed = false;
};

} // namespace game
