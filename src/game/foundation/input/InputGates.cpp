#include "game/foundation/input/InputGates.h"

namespace game::InputGates {

bool IsCarrying()
{
    return false;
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
