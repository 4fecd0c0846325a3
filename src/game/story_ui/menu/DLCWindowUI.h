#pragma once

#include "game/story_ui/menu/MenuWindow.h"

namespace game {

/// Shows the add-on chapters' cards.
class DLCWindowUI final : public MenuWindow {
public:
    DLCWindowUI();

    void PlayChapter(const std::string& chapterName);

private:
    bool doubleClickProtection = false;
};

} // namespace game
