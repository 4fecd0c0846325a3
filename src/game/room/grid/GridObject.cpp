/*
 * Keeps a cell's occupant and its debug label in step by rewriting the label at each change.
 */
#include "game/room/grid/GridObject.h"

#include "engine/ui/Label.h"
#include "game/room/grid/PlacedObject.h"

namespace game {

GridObject::GridObject(engine::Int2 cellPosition, Ref<engine::Label> debugText)
    : cellPosition(cellPosition), debugText(debugText)
{
    // Writes the coordinates to the label straight away, so debugText must already point to one.
    ClearPlacedObject();
}

void GridObject::SetPlacedObject(const Ref<PlacedObject>& covering)
{
    placedObject = covering;
    debugText->text = std::to_string(cellPosition.x) + ", " + std::to_string(cellPosition.y) + "\n" +
                      (placedObject ? placedObject->entity().name : "");
}

} // namespace game
