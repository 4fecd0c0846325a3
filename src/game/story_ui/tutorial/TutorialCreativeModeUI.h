#pragma once

#include "game/story_ui/tutorial/HelpWindow.h"

namespace game {

/// The welcome to creative mode: it opens by itself the first time.
class TutorialCreativeModeUI final : public HelpWindow {
private:
    bool OpensAtStart() override;
};

} // namespace game
