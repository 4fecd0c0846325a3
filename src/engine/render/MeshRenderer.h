#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <optional>

namespace engine {

/// Draws a mesh at its entity's pose. An entity may have several.
class MeshRenderer final : public Drawable {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr, const Material& material = {})
        : mesh(std::move(mesh)), material(material)
    {
    }

    std::shared_ptr<const Mesh> mesh; ///< Must not be changed once drawn: assign another one.
    /// Drawn instead of `mesh` while the camera moves; it has to change with `mesh`.
    std::shared_ptr<const Mesh> coarseMesh;
    /// Drawn instead of `mesh` where the thing is small in a finished picture; it has to change with `mesh`.
    std::shared_ptr<const Mesh> farMesh;
    Material material;
    /// While set it stands in for `material`, and its tint replaces the mesh's colours.
    std::optional<Material> overrideMaterial;
    /// Drawn in front of the rest of the scene, however far away it is, and without a shadow.
    bool overScene = false;
    /// Switched off because a static batch draws it (BatchStatic); an Outline still goes round it.
    bool batched = false;
    /// Never drawn itself, but an Outline goes round it even while it is switched off.
    bool outlinedOnly = false;

    void AddTo(DrawList& list) const override;
};

/// Sets `overScene` on every mesh on and below the entity, active or not.
void DrawOverScene(Entity& root, bool on = true);

} // namespace engine
