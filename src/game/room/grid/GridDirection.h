#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace game {

/// Which way an object on the grid faces, in quarter turns.
enum class Dir { Down, Left, Up, Right };

Dir GetNextDir(Dir dir);
Dir GetPreviousDir(Dir dir);
inline float GetRotationAngle(Dir dir)
{
    return 90 * static_cast<float>(dir);
}
/// The cells that a footprint covers when its first cell is `offset`.
std::vector<engine::Int2> GetGridPositionList(engine::Int2 size, engine::Int2 offset, Dir dir);
/// In cells: where the pivot of a turned object must go for it to cover the same footprint.
engine::Int2 GetRotationOffset(Dir dir, engine::Int2 size);

} // namespace game
