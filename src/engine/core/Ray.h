#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A half-line in world space.
struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray's line meets the level plane at `height`. The ray must not be level itself.
    Vec3 AtHeight(float height) const { return At((height - origin.y) / direction.y); }
};

} // namespace engine
