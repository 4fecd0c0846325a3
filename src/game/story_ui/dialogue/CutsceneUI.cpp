/*
 * Shows the pages of the picture story one at a time and moves on at each press meant for it. When
 * cutsceneIndex passes the last page, the story is marked as seen, the opening conversation and
 * the level music start, and the entity is switched off.
 */
#include "game/story_ui/dialogue/CutsceneUI.h"

#include "engine/input/Devices.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/sound/Ambience.h"
#include "game/foundation/sound/MusicManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/menu/MainMenuUI.h"

namespace game {

void CutscenePart::SetShown(bool shown) const
{
    for (const Ref<Entity>& element : {image, text})
        if (element)
            element->SetActive(shown);
}

void CutsceneUI::OnStart()
{
    for (const Ref<Ambience>& sound : ambient)
        sound->volume = 0;
    // at() throws on an empty list, so a story needs at least one page.
    cutscenePartsList.at(cutsceneIndex).SetShown(true);
    // On the very first launch the menu comes first.
    if (!CurrentProgress().ShowCurtain || CurrentProgress().IsFirstLaunch)
        Hide();
    // Subscribed even when hidden just above, as Show can bring the story up later; TurnPage
    // ignores presses until then.
    InputManager::Instance->OnInteract.Subscribe(this, &CutsceneUI::TurnPage);
}

void CutsceneUI::Hide() const
{
    for (const Ref<Ambience>& sound : ambient)
        sound->volume = Ambience::kVolume;
    entity().SetActive(false);
}

void CutsceneUI::TurnPage()
{
    // With the menu over the story, a press is meant for the menu.
    if (!entity().IsActive() || MainMenuUI::Instance->entity().IsActive() || cutsceneIndex >= cutscenePartsList.size())
        return;
    engine::Devices::Get().UseUpPress();
    cutscenePartsList[cutsceneIndex].SetShown(false);
    // With three pages the presses give 1, 2 and 3, and the third ends the story.
    if (++cutsceneIndex < cutscenePartsList.size()) {
        cutscenePartsList[cutsceneIndex].SetShown(true);
        SoundManager::Instance->OnButtonClick();
        return;
    }
    CurrentProgress().ShowCurtain = false;
    DialogueManager::Instance->ShowStartingDialogue();
    MusicManager::Instance->PlayLevelMusic();
    MainMenuUI::Instance->Hide();
    Hide();
}

} // namespace game
