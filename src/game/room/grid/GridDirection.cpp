/*
 * Does the quarter-turn arithmetic for footprints on the grid, with directions as numbers from 0
 * to 3 that wrap around.
 */
#include "game/room/grid/GridDirection.h"

namespace game {

using engine::Int2;

namespace {

constexpr int kDirections = 4;

} // namespace

Dir GetNextDir(Dir dir)
{
    return static_cast<Dir>((static_cast<int>(dir) + 1) % kDirections);
}

Dir GetPreviousDir(Dir dir)
{
    // Adding 3 instead of subtracting 1 keeps the remainder from going negative: Down, 0, becomes
    // 3, Right.
    return static_cast<Dir>((static_cast<int>(dir) + kDirections - 1) % kDirections);
}

std::vector<Int2> GetGridPositionList(Int2 size, Int2 offset, Dir dir)
{
    // A quarter turn swaps the sides: a footprint of 2 by 3 covers 3 by 2 when it faces Left or
    // Right.
    const Int2 span = dir == Dir::Left || dir == Dir::Right ? Int2(size.y, size.x) : size;
    std::vector<Int2> cells;
    for (int x = 0; x < span.x; ++x)
        for (int z = 0; z < span.y; ++z)
            cells.push_back(offset + Int2(x, z));
    return cells;
}

// For a size of 2 by 3: Down gives (0, 0), Left (0, 2), Up (2, 3) and Right (3, 0).
Int2 GetRotationOffset(Dir dir, Int2 size)
{
    switch (dir) {
    case Dir::Down: break;
    case Dir::Left: return {0, size.x};
    case Dir::Up: return size;
    case Dir::Right: return {size.y, 0};
    }
    return {0, 0};
}

} // namespace game
