/*
 * A confirming window for restarting the level, opened from the main menu.
 */
#pragma once

#include "game/story_ui/menu/ConfirmingMenuWindow.h"

namespace game {

class RestartLevelWindowUI final : public ConfirmingMenuWindow {
public:
    RestartLevelWindowUI();

private:
    void Confirm() override;
};

} // namespace game
