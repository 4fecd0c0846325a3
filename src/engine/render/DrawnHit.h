#pragma once

#include "engine/core/Ray.h"

#include <optional>

namespace engine {

class Entity;

/// Where a ray meets what an entity draws: its meshes and those below it, down to a descendant that has a collider
/// of its own and so answers for itself.
struct DrawnHit {
    bool drawsAnything = false;    ///< False where no mesh of it is known, such as one that only the driver holds.
    std::optional<float> distance; ///< To the first triangle that the ray meets, from either side.
};

DrawnHit FirstDrawnAlong(const Entity& root, const Ray& ray, float maxDistance);

} // namespace engine
