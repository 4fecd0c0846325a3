/*
 * Decides at its start whether an add-on card is playable, shows the matching look, and hands
 * DlcName to the window on a click. The lock is read once, so later progress does not change a
 * card that has already started.
 */
#include "game/story_ui/menu/DLCChapterUI.h"

#include "engine/ui/Button.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/story_ui/menu/DLCWindowUI.h"

#include <algorithm>

namespace game {

void DLCChapterUI::OnStart()
{
    // Levels count from 0, so 2 is the third room.
    constexpr int kUnlockingLevel = 2;
    if (inDevelopment)
        return;
    playButton->OnClick.Subscribe(this, &DLCChapterUI::PLayDLC);
    isUnlocked = std::ranges::count(CurrentProgress().OpenedLevels, kUnlockingLevel) > 0;
    Unlock();
}

void DLCChapterUI::PLayDLC() const
{
    dlcWindowUI->PlayChapter(DlcName);
}

void DLCChapterUI::Unlock() const
{
    playButton->entity().SetActive(isUnlocked);
    unlockedImage->SetActive(isUnlocked);
    lockedButton->entity().SetActive(!isUnlocked);
}

} // namespace game
