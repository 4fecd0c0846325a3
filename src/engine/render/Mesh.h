#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

/// Coloured triangles. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to, which is
/// clockwise on screen. Backs are not drawn, unless the material is two-sided.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds a moved copy of another mesh. A mirroring matrix keeps the fronts facing out.
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1));
    /// Sets each normal to the area-weighted mean of the triangles that share the vertex.
    void SmoothNormals();
    Bounds GetBounds() const;
};

} // namespace engine
