#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A box that a recipe places beside its shapes. What a role ("body", "surface") means is the game's business.
struct ModelVolume {
    std::string role;
    Vec3 center;
    Vec3 size;
    Quat rotation;
    /// Round seen from above, as wide as the box, as a pot is.
    bool round = false;
};

/// One mesh of a part, and how it is drawn.
struct ModelPiece {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    /// The same with fewer triangles, for drafts; null where there are none to spare.
    std::shared_ptr<const Mesh> coarse;
    /// Fewer, for where the thing is small in a finished picture, but looking the same there; null where there are
    /// none to spare.
    std::shared_ptr<const Mesh> far;
};

/// A built recipe: a tree of named parts, each of which becomes a scene object. Shapes that share a part and a
/// material are already merged, so most models are one part with one piece. A part without pieces marks a point.
struct Model {
    std::string name;
    Vec3 position; ///< Relative to the parent part, as are the rotation and the scale.
    Quat rotation;
    Vec3 scale{1};
    std::vector<ModelPiece> pieces;
    std::vector<ModelVolume> volumes;
    std::vector<Model> parts;
};

} // namespace engine
