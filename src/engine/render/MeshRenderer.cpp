/*
 * Turns a renderer with a mesh to show into one draw list item, and switches over-scene drawing
 * for a whole subtree.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace engine {

void MeshRenderer::AddTo(DrawList& list) const
{
    if (!mesh || mesh->indices.empty())
        return;
    Material shown = overrideMaterial.value_or(material);
    // Leaves keep their backs under an override that is one-sided, as either material is enough.
    shown.twoSided |= material.twoSided;
    list.items.push_back(
        {Id(), mesh, entity().Matrix(), shown, overrideMaterial.has_value(), overScene, coarseMesh, farMesh});
}

void DrawOverScene(Entity& root, bool on)
{
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->overScene = on;
}

} // namespace engine
