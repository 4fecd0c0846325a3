/*
 * Sets the panels' entity active or inactive at every late update, from MovementSystem's flag.
 */
#include "game/creative/HideWhileCarrying.h"

#include "game/room/carry/MovementSystem.h"

namespace game {

void HideWhileCarrying::OnLateUpdate()
{
    panels->SetActive(!MovementSystem::Instance->isMoving);
}

} // namespace game
