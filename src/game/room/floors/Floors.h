#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// In a room with two floors, the second is all that lies above the height 0.
inline bool IsOnSecondFloor(Vec3 point)
{
    return point.y > 0;
}

inline bool IsOnSecondFloor(const Entity& thing)
{
    return IsOnSecondFloor(thing.Position());
}

} // namespace game
