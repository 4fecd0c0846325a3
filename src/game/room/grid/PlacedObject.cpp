/*
 * Builds the entity of a placed plant, with its model, collider and effects, and hands a later
 * click on it to GridPlacementManager as a move. The grid cells are filled and cleared by the
 * manager, not here.
 */
#include "game/room/grid/PlacedObject.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/foundation/Layers.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/room/grid/GridManager.h"
#include "game/room/grid/GridPlacementManager.h"

namespace game {

PlacedObject& PlacedObject::Create(Entity& parent, const GridPiece& piece, engine::Int2 cell, Vec3 position, int score)
{
    using enum engine::Ease;
    Entity& root = parent.AddChild(std::string(ToString(piece.objectSO->objectName)));
    root.layer = Layers::kPlant;
    root.SetPosition(position);
    root.SetEuler({0, GetRotationAngle(piece.dir), 0});
    Entity& visual = piece.Spawn(root);
    // The box takes its size from the model's offset in the root, with twice the x offset added as
    // height: an offset of (0.5, 0, 0.5) gives (0.5, 1, 0.5).
    const Vec3 reach = visual.LocalPosition() + engine::kUp * visual.LocalPosition().x * 2.0F;
    root.Add<engine::Collider>(engine::Solid::Box(reach, reach));
    visual.AddChild("Dust").Add<engine::ParticleSystem>(engine::ParticleStyle::Dust()).Play();

    auto& placed = root.Add<PlacedObject>(piece, cell, score);
    // The bounce takes 0.25 seconds and ends at 1, so it leaves the model at its normal scale.
    placed.Animate(visual).ScaleTo(0.9F, 0.05F, InOutSine).ScaleTo(1.1F, 0.1F, InOutSine).ScaleTo(1, 0.1F, InOutSine);
    return placed;
}

void PlacedObject::DestroySelf() const
{
    entity().Destroy();
}

void PlacedObject::OnPointerClick(const engine::PointerEvent&)
{
    if (!GridPlacementManager::Instance->IsBuilding())
        GridPlacementManager::Instance->TryToMoveObject();
}

} // namespace game
