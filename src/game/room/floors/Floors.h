#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// In a room with two floors, the second is all that lies above the height 0.
inline bool IsOnSecondFloor(const Entity& thing)
{
    return thing.Position().y > 0;
}

} // namespace game
