#pragma once

#include "engine/physics/Solid.h"

#include <memory>
#include <vector>

namespace engine {

/// Where a walker fits on one level floor, and the ways across it.
class NavMesh {
public:
    /// Only the outlines of the solids, seen from above, count.
    struct Plan {
        float height = 0; ///< Of the floor.
        float radius = 0; ///< Of the walker.
        std::vector<Solid> ground;
        std::vector<Solid> obstacles;
    };

    /// Takes some milliseconds, and is safe on any thread. Where the walker fits nowhere, the mesh is empty.
    explicit NavMesh(const Plan& plan);
    ~NavMesh();

    /// The nearest place to stand within a few steps of the point, whatever its height.
    std::optional<Vec3> Nearest(Vec3 point) const;
    /// The corners of the shortest way, starting at the place nearest to `from`. Where `to` cannot be reached it ends
    /// as close as it can get. Empty when either end is far from the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    struct Data;

    float height;
    std::unique_ptr<Data> data;
};

} // namespace engine
