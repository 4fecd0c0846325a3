/*
 * Reads the state afresh through the components' static instances on each call and keeps nothing
 * itself.
 */
#include "game/foundation/input/InputGates.h"

#include "game/room/carry/MovementSystem.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/menu/MainMenuUI.h"

namespace game::InputGates {

bool IsCarrying()
{
    return MovementSystem::Instance && MovementSystem::Instance->isMoving;
}

bool IsDialogueActive()
{
    return DialogueManager::Instance && DialogueManager::Instance->isActive;
}

bool IsMainMenuActive()
{
    // An open inner window is enough, even while IsActive is false.
    return MainMenuUI::Instance && (MainMenuUI::Instance->IsActive() || MainMenuUI::Instance->InnerWindowOpen);
}

} // namespace game::InputGates
