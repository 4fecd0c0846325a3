/*
 * Collects the mesh renderers below its entity once, at creation, and has them combined into
 * `filter`.
 */
#include "game/room/decoration/MeshCombiner.h"

#include "engine/render/Batching.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void MeshCombiner::OnCreate()
{
    auto renderers = entity().FindAllInChildren<engine::MeshRenderer>();
    // Leaves out the entity's own renderer, so that the combined mesh is not among its own sources
    // where `filter` sits on this entity.
    std::erase_if(renderers, [this](const engine::MeshRenderer* renderer) { return &renderer->entity() == &entity(); });
    engine::CombineMeshes(*filter, renderers);
}

} // namespace game
