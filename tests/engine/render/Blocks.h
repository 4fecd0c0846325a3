#pragma once

#include "engine/model/Shapes.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

/// A box with softened edges, centred on its origin.
inline std::shared_ptr<const Mesh> Block(Vec3 size)
{
    Mesh mesh = Shapes::RoundedBox(size, 0.05F);
    const Vec3 center = mesh.GetBounds().Center();
    for (Vertex& vertex : mesh.vertices)
        vertex.position -= center;
    return std::make_shared<Mesh>(std::move(mesh));
}

} // namespace engine
