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
    for (const ModelPiece& piece : model.pieces)
        entity.Add<MeshRenderer>(piece.mesh, piece.material).coarseMesh = piece.coarse;
    for (const Model& part : model.parts)
        SpawnModel(entity, part);
    return entity;
}

} // namespace engine
