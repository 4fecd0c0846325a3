/*
 * Merges static renderers that share a material into one mesh each, so that fewer meshes are
 * drawn. BatchStatic groups the renderers by material and hands each group of two or more to
 * CombineMeshes, which builds the result at each level of detail through Combined and then
 * disables the sources. Tints end up in the vertex colours, so they do not split a group.
 */
#include "engine/render/Batching.h"

#include "engine/render/Detail.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace engine {

namespace {

std::shared_ptr<const Mesh> Combined(const std::vector<MeshRenderer*>& renderers, const Mat4& worldToResult,
                                     Detail detail)
{
    // Made at its size, as a batch of a room is some megabytes, which growing would hold about twice over.
    std::size_t vertices = 0;
    std::size_t indices = 0;
    for (const MeshRenderer* renderer : renderers)
        if (const auto& mesh = MeshAt(*renderer, detail)) {
            vertices += mesh->vertices.size();
            // Whole triangles only: 8 indices count as 6.
            indices += mesh->indices.size() / 3 * 3;
        }
    Mesh combined;
    combined.vertices.reserve(vertices);
    combined.indices.reserve(indices);
    for (const MeshRenderer* renderer : renderers) {
        const auto& mesh = MeshAt(*renderer, detail);
        if (!mesh)
            continue;
        const std::size_t first = combined.vertices.size();
        combined.Append(*mesh, worldToResult * renderer->entity().Matrix());
        // From `first` on, so that only the vertices just appended take this renderer's tint, not
        // those of earlier ones.
        for (std::size_t i = first; i < combined.vertices.size(); ++i)
            combined.vertices[i].color = combined.vertices[i].color * renderer->material.tint;
    }
    // The members keep their own meshes, for their outlines.
    return DrawnOnly(std::move(combined));
}

} // namespace

void CombineMeshes(MeshRenderer& result, const std::vector<MeshRenderer*>& renderers, const Mat4& worldToResult)
{
    result.mesh = Combined(renderers, worldToResult, Detail::Fine);
    // A coarser level is built if at least one member has its own; the others join it with their
    // fine mesh, through MeshAt. If none has, the level stays null and the result falls back to
    // its fine mesh.
    const auto any = [&](std::shared_ptr<const Mesh> MeshRenderer::*level) {
        return std::ranges::any_of(renderers,
                                   [&](const MeshRenderer* renderer) { return renderer->mesh && renderer->*level; });
    };
    result.coarseMesh = any(&MeshRenderer::coarseMesh) ? Combined(renderers, worldToResult, Detail::Coarse) : nullptr;
    result.farMesh = any(&MeshRenderer::farMesh) ? Combined(renderers, worldToResult, Detail::Far) : nullptr;
    for (MeshRenderer* renderer : renderers)
        renderer->SetEnabled(false);
}

void BatchStatic(Entity& root)
{
    struct Batch {
        Material material;
        std::vector<MeshRenderer*> members;
    };
    // Filled completely before the first combined renderer is added to the root, so that none of
    // those is gathered as a member.
    std::vector<Batch> batches;
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || renderer->overScene || renderer->material.tint.a < 1)
            continue;
        Material untinted = renderer->material;
        untinted.tint = {};
        const auto batch = std::ranges::find(batches, untinted, &Batch::material);
        (batch == batches.end() ? batches.emplace_back(untinted) : *batch).members.push_back(renderer);
    }
    // The result hangs on the root, whose matrix moves it again when drawn. With plain offsets, a
    // part at x = 5 under a root at x = 3 is stored at x = 2.
    const Mat4 worldToRoot = glm::inverse(root.Matrix());
    for (const Batch& batch : batches)
        if (batch.members.size() > 1) {
            CombineMeshes(root.Add<MeshRenderer>(nullptr, batch.material), batch.members, worldToRoot);
            // Now disabled, the members would otherwise no longer count as drawn when a ray is
            // tested against them.
            for (MeshRenderer* member : batch.members)
                member->batched = true;
        }
}

} // namespace engine
