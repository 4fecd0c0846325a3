/*
 * Holds one grid cell: its fixed position, the object that covers it, and the label that shows
 * both. Setting and clearing both go through SetPlacedObject, so the label follows.
 */
#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class PlacedObject;

/// One cell of the grid.
class GridObject {
public:
    GridObject(engine::Int2 cellPosition, Ref<engine::Label> debugText);

    engine::Int2 GetCellPosition() const { return cellPosition; }
    const Ref<PlacedObject>& GetPlacedObject() const { return placedObject; }
    void SetPlacedObject(const Ref<PlacedObject>& covering);
    void ClearPlacedObject() { SetPlacedObject(nullptr); }
    // Looks only at the placed object; GridManager::IsCellEmpty answers for the cells that the
    // room takes.
    bool CanBuild() const { return !placedObject; }

private:
    engine::Int2 cellPosition;
    Ref<PlacedObject> placedObject;
    Ref<engine::Label> debugText;
};

} // namespace game
