/*
 * A confirming window for a new game, opened from the main menu.
 */
#pragma once

#include "game/story_ui/menu/ConfirmingMenuWindow.h"

namespace game {

class NewGameWindowUI final : public ConfirmingMenuWindow {
public:
    NewGameWindowUI();

private:
    void Confirm() override;
};

} // namespace game
