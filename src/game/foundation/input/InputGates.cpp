#include "game/foundation/input/InputGates.h"

#include "game/room/carry/MovementSystem.h"

namespace game::InputGates {

bool IsCarrying()
{
    return MovementSystem::Instance && MovementSystem::Instance->isMoving;
}

bool IsDialogueActive()
{
    return false;
}

bool IsMainMenuActive()
{
    return false;
}

} // namespace game::InputGates
