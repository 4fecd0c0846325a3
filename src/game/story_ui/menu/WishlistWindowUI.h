#pragma once

#include "game/story_ui/menu/MenuWindow.h"

namespace game {

class NextLevelWindowUI;

/// The end-of-game window: thanks, and a way to send feedback.
class WishlistWindowUI final : public MenuWindow {
public:
    WishlistWindowUI();

    /// Empty in a creative room.
    Ref<NextLevelWindowUI> nextLevelWindowUI;
    Ref<engine::Button> feedbackButton;

private:
    void Bind() override;
};

} // namespace game
