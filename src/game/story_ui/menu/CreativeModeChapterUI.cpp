/*
 * Unlocks a tile, recording it in isUnlocked so that an OnStart that runs later keeps the picture
 * shown.
 */
#include "game/story_ui/menu/CreativeModeChapterUI.h"

#include "engine/ui/Button.h"

namespace game {

void CreativeModeChapterUI::Unlock(bool tagActive)
{
    isUnlocked = true;
    unlockedImage->SetActive(true);
    tagNew->SetActive(tagActive);
}

engine::Button& CreativeModeChapterUI::GetButton() const
{
    return entity().Get<engine::Button>();
}

} // namespace game
