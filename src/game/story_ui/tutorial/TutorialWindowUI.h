#pragma once

#include "game/story_ui/tutorial/HelpWindow.h"

namespace game {

/// The story's help window. While it is open it counts as a window of the main menu.
class TutorialWindowUI final : public HelpWindow {
private:
    void OnToggled(bool open) override;
};

} // namespace game
