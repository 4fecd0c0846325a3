/*
 * Queues the bounds of whatever touches the trigger, and turns one of them a frame into occupied
 * grid cells.
 */
#include "game/room/grid/BaseSurface.h"

#include "engine/physics/Collider.h"
#include "game/room/grid/GridDirection.h"
#include "game/room/grid/GridManager.h"

namespace game {

void BaseSurface::SetOccupiedCells(engine::Int2 min, engine::Int2 max)
{
    // The 1 makes both corners count: cells (2, 3) to (4, 3) give a size of 3 by 1. Things that
    // overlap can list a cell twice.
    for (const engine::Int2& cell : GetGridPositionList(max - min + 1, min, Dir::Down))
        occupiedCells.push_back(cell);
}

void BaseSurface::OnContactBegin(engine::Collider& other)
{
    // The bounds are copied at first contact, so later movement does not change the cells.
    collidersOnSurface.push_back(other.WorldBounds());
}

void BaseSurface::OnUpdate()
{
    if (collidersOnSurface.empty())
        return;
    const GridManager& grid = *GridManager::Instance;
    SetOccupiedCells(grid.GetCellPosition(collidersOnSurface.front().min),
                     grid.GetCellPosition(collidersOnSurface.front().max));
    collidersOnSurface.pop_front();
}

} // namespace game
