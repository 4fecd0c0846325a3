/*
 * Takes a plant's size and model from its chosen variant or, without variants, from the object
 * itself, and builds the plant in a pot of matching size.
 */
#include "game/room/grid/GridPiece.h"

#include "engine/model/Models.h"
#include "engine/render/SpawnModel.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/room/grid/GridManager.h"
#include "game/room/grid/PlantConstructor.h"

namespace game {

bool GridPiece::HasVariant() const
{
    return !objectSO->variantsList.empty();
}

engine::Int2 GridPiece::Size() const
{
    // variantIndex must lie within the list whenever the list is not empty.
    return HasVariant() ? objectSO->variantsList[variantIndex].size : objectSO->size;
}

Entity& GridPiece::Spawn(Entity& parent) const
{
    const ModelTemplate& plant =
        HasVariant() ? objectSO->variantsList[variantIndex].modelTemplate : objectSO->modelTemplate;
    Entity& pot = engine::SpawnModel(parent, PlantConstructor::Instance->GetPotByIndex(Size(), potIndex).Get());
    // Half the footprint: 2 by 1 cells of size 1 put the pot at (1, 0, 0.5) from the parent.
    pot.SetLocalPosition(GridManager::Instance->GetWorldPosition(Size()) / 2.0F);
    // The plant becomes a child of the pot's anchor and so moves with the pot; each pot model
    // needs a descendant of that name.
    engine::SpawnModel(*pot.FindDescendant("anchor"), plant.Get());
    return pot;
}

} // namespace game
