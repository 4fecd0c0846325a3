#include "engine/render/Batching.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace engine {

Mesh CombineMeshes(const std::vector<MeshRenderer*>& renderers, const Mat4& worldToResult)
{
    Mesh combined;
    for (MeshRenderer* renderer : renderers) {
        renderer->SetEnabled(false);
        if (!renderer->mesh)
            continue;
        const std::size_t first = combined.vertices.size();
        combined.Append(*renderer->mesh, worldToResult * renderer->entity().Matrix());
        for (std::size_t i = first; i < combined.vertices.size(); ++i)
            combined.vertices[i].color = combined.vertices[i].color * renderer->material.tint;
    }
    return combined;
}

void BatchStatic(Entity& root)
{
    struct Batch {
        Material material;
        std::vector<MeshRenderer*> members;
    };
    std::vector<Batch> batches;
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || renderer->overScene || renderer->material.tint.a < 1)
            continue;
        Material untinted = renderer->material;
        untinted.tint = {};
        const auto batch = std::ranges::find(batches, untinted, &Batch::material);
        (batch == batches.end() ? batches.emplace_back(untinted) : *batch).members.push_back(renderer);
    }
    const Mat4 worldToRoot = glm::inverse(root.Matrix());
    for (const Batch& batch : batches)
        if (batch.members.size() > 1)
            root.Add<MeshRenderer>(std::make_shared<Mesh>(CombineMeshes(batch.members, worldToRoot)), batch.material);
}

} // namespace engine
