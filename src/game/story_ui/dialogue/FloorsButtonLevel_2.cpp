/*
 * Subscribes to the dialogue manager's start and finish events, and hides or shows the floor
 * button in step with them.
 */
#include "game/story_ui/dialogue/FloorsButtonLevel_2.h"

#include "game/room/floors/SwitchFloorButton.h"
#include "game/story_ui/dialogue/DialogueManager.h"

namespace game {

void FloorsButtonLevel_2::OnStart()
{
    DialogueManager::Instance->OnDialogueStart.Subscribe(this, [this] { floorButton->HideFloorButton(); });
    DialogueManager::Instance->OnDialogueFinish.Subscribe(this, [this] { floorButton->ShowFloorButton(); });
}

} // namespace game
