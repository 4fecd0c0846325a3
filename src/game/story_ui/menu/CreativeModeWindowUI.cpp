/*
 * Lets the player pick a creative room by tile or arrow and opens it. Each opening unlocks the
 * tiles whose index is in OpenedLevels and selects the first. Every selection goes through
 * ChapterChosen, which moves the highlight, scrolls to the tile and enables Play only if it is
 * unlocked.
 */
#include "game/story_ui/menu/CreativeModeWindowUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/story_ui/menu/CreativeModeChapterUI.h"
#include "game/story_ui/menu/MainMenuUI.h"

#include <algorithm>
#include <utility>

namespace game {

CreativeModeWindowUI::CreativeModeWindowUI() : MenuWindow(&MainMenuUI::OnCreativeModeButton, GamepadBack::Ignored) {}

void CreativeModeWindowUI::Bind()
{
    playButton->OnClick.Subscribe(this, &CreativeModeWindowUI::PlayChapter);
    arrowLeftButton->OnClick.Subscribe(this, &CreativeModeWindowUI::GoLeft);
    arrowRightButton->OnClick.Subscribe(this, &CreativeModeWindowUI::GoRight);
    for (int i = 0; i < std::ssize(chaptersList); ++i)
        chaptersList[i]->GetButton().OnClick.Subscribe(this, [this, i] { ChapterChosen(i); });
}

void CreativeModeWindowUI::OnOpening()
{
    const PlayerProgress& progress = CurrentProgress();
    for (int i = 0; i < std::ssize(chaptersList); ++i)
        if (std::ranges::count(progress.OpenedLevels, i) > 0)
            chaptersList[i]->Unlock(std::ranges::count(progress.CreativeModeNewLevels, i) > 0);
    ChapterChosen(0);
}

void CreativeModeWindowUI::ChapterChosen(int chapterNumber)
{
    // The arrows rely on this check: GoLeft on tile 0 asks for -1, and the selection stays put.
    if (chapterNumber < 0 || chapterNumber >= std::ssize(chaptersList))
        return;
    // The exchange stores the new index and returns the old one. Unselecting comes first, so
    // choosing the same tile again leaves it selected.
    chaptersList[std::exchange(selectedChapter, chapterNumber)]->Unselect();
    const CreativeModeChapterUI& chapter = *chaptersList[chapterNumber];
    chapter.Select();
    ScrollTo(chapter.entity());
    playText->SetActive(chapter.IsUnlocked());
    lockedText->SetActive(!chapter.IsUnlocked());
    playButton->interactable = chapter.IsUnlocked();
}

void CreativeModeWindowUI::PlayChapter()
{
    // The flag is not reset, so a second click cannot start another load.
    if (!std::exchange(doubleClickProtection, true))
        MainMenuUI::Instance->CreativeModeButton(selectedChapter);
}

void CreativeModeWindowUI::ScrollTo(Entity& tile)
{
    constexpr float kSeconds = 0.5F;
    const float from = scrollbar->Offset();
    // CenterOn moves the view at once, so it serves to measure the target offset; the old offset
    // is then put back for the tween to start from.
    scrollbar->CenterOn(tile);
    const float to = scrollbar->Offset();
    scrollbar->SetOffset(from);
    scrolling.Kill();
    scrolling = Animate(entity()).ValueTo([from] { return from; },
                                          [this](float offset) { scrollbar->SetOffset(offset); }, to, kSeconds);
}

} // namespace game
