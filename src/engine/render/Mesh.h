#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Coloured triangles. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to, which is
/// clockwise on screen. Backs are not drawn, unless the material is two-sided.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Set by `DrawnOnly`: once uploaded, the vertices are the driver's alone, and none are left here.
    bool drawnOnly = false;

    /// Adds a moved copy of another mesh. A mirroring matrix keeps the fronts facing out.
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1));
    /// Sets each normal to the area-weighted mean of the triangles that share the vertex.
    void SmoothNormals();
    Bounds GetBounds() const;

    friend bool operator==(const Mesh&, const Mesh&) = default;
};

/// For a mesh that nothing but the renderer reads, such as a batch: its first upload hands the vertices over to the
/// driver, so that they are not held twice. The indices stay, and tell how many triangles it has.
std::shared_ptr<const Mesh> DrawnOnly(Mesh mesh);

} // namespace engine
