#pragma once

#include "engine/tween/Tween.h"
#include "game/story_ui/menu/MenuWindow.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace game {

class CreativeModeChapterUI;

/// Picks the creative room to open. A room is unlocked once its level has been finished in the story.
class CreativeModeWindowUI final : public MenuWindow {
public:
    CreativeModeWindowUI();

    Ref<engine::Button> playButton;
    Ref<Entity> playText;
    Ref<Entity> lockedText;
    Ref<engine::Button> arrowLeftButton;
    Ref<engine::Button> arrowRightButton;
    /// Tile i is creative level i.
    std::vector<Ref<CreativeModeChapterUI>> chaptersList;
    Ref<engine::ScrollView> scrollbar;

    /// A number beyond either end changes nothing.
    void ChapterChosen(int chapterNumber);
    void GoLeft() { ChapterChosen(selectedChapter - 1); }
    void GoRight() { ChapterChosen(selectedChapter + 1); }
    void PlayChapter();

private:
    void Bind() override;
    void OnOpening() override;
    void ScrollTo(Entity& tile);

    int selectedChapter = 0;
    bool doubleClickProtection = false;
    engine::Tween scrolling;
};

} // namespace game
