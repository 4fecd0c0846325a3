/*
 * Turns a tree of models into a tree of entities by recursion, one entity for each model.
 */
#include "engine/render/SpawnModel.h"

#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

namespace engine {

Entity& SpawnModel(Entity& parent, const Model& model)
{
    Entity& entity = parent.AddChild(model.name);
    entity.SetLocalPosition(model.position);
    entity.SetLocalRotation(model.rotation);
    entity.SetLocalScale(model.scale);
    for (const ModelPiece& piece : model.pieces) {
        auto& renderer = entity.Add<MeshRenderer>(piece.mesh, piece.material);
        renderer.coarseMesh = piece.coarse;
        renderer.farMesh = piece.far;
    }
    // Parts hang below this entity, not below `parent`, so their local poses add to its own.
    for (const Model& part : model.parts)
        SpawnModel(entity, part);
    return entity;
}

} // namespace engine
