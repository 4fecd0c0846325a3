#pragma once

#include "game/foundation/EngineNames.h"
#include "game/room/grid/GridDirection.h"

namespace game {

struct ObjectSO;

/// A plant as the grid mode handles it, in the hand or on the grid.
struct GridPiece {
    const ObjectSO* objectSO = nullptr;
    /// Its entry in the level's plant list.
    int ID = 0;
    /// Unused for a plant without skins.
    int variantIndex = 0;
    int potIndex = 0;
    Dir dir = Dir::Down;

    bool HasVariant() const;
    /// The footprint in cells.
    engine::Int2 Size() const;
    /// The plant in its pot, as a new child that stands in the middle of a footprint whose corner is `parent`.
    Entity& Spawn(Entity& parent) const;
};

} // namespace game
