#pragma once

#include "game/story_ui/menu/ConfirmingMenuWindow.h"

namespace game {

/// The menu has saved before it opens this.
class QuitGameWindowUI final : public ConfirmingMenuWindow {
public:
    QuitGameWindowUI();

private:
    void Confirm() override;
};

} // namespace game
