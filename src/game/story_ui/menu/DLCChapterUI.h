#pragma once

#include "game/story_ui/menu/ChapterTile.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class DLCWindowUI;

/// An add-on chapter's card, playable once the third room of the story is done.
class DLCChapterUI final : public ChapterTile {
public:
    Ref<engine::Button> playButton;
    Ref<engine::Button> lockedButton;
    /// The chapter's scene.
    std::string DlcName;
    /// Such a card stays as it was built, and does nothing.
    bool inDevelopment = false;
    Ref<DLCWindowUI> dlcWindowUI;

    void PLayDLC() const;
    /// Shows the look that fits the card's lock.
    void Unlock() const;

private:
    void OnStart() override;
};

} // namespace game
