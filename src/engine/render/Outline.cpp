/*
 * Lists the meshes on and below an entity as outlined items in the draw list, apart from the items
 * that draw them normally. Each gets a flat material in one of two colours.
 */
#include "engine/render/Outline.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

namespace engine {

namespace {

constexpr Color kFriendly = Color::Hex(0xf2ffe0);
constexpr Color kWarning = Color::Hex(0xf2564b);

} // namespace

Outline::Outline()
{
    SetEnabled(false);
}

void Outline::AddTo(DrawList& list) const
{
    for (const MeshRenderer* renderer : entity().FindAllInChildren<MeshRenderer>()) {
        // Batched and outlined-only renderers count even while switched off; those drawn over the
        // scene never do.
        if (!(renderer->IsEnabled() || renderer->batched || renderer->outlinedOnly) || !renderer->mesh ||
            renderer->mesh->indices.empty() || renderer->overScene)
            continue;
        const Material line{.tint = isGreen ? kFriendly : kWarning, .twoSided = renderer->material.twoSided};
        // The id stays the renderer's own, while the group is this outline's id, shared by all its
        // meshes.
        list.outlined.push_back({.id = renderer->Id(),
                                 .mesh = renderer->mesh,
                                 .matrix = renderer->entity().Matrix(),
                                 .material = line,
                                 .coarseMesh = renderer->coarseMesh,
                                 .farMesh = renderer->farMesh,
                                 .group = Id()});
    }
}

} // namespace engine
