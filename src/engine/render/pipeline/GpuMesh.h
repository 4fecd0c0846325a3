#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/VertexArray.h"

namespace engine {

class TileMask;

/// A mesh as the driver holds it, cut into runs of triangles that are culled one by one.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    const Bounds& GetBounds() const { return bounds; }
    /// A few boxes that hold all the triangles between them, and hug a spread out mesh far more closely than its
    /// bounds.
    const std::vector<Bounds>& Parts() const { return parts; }
    /// Draws at least the triangles that fall on `tiles`, and returns how many.
    int Draw(const Mat4& toClip, const TileMask& tiles) const;

private:
    gl::VertexArray array;
    int indexCount;
    Bounds bounds;
    std::vector<Bounds> runs;
    std::vector<Bounds> parts;
};

} // namespace engine
