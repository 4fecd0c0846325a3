#pragma once

#include "engine/core/Color.h"

namespace engine {

/// How a mesh is drawn. Its colours are in its vertices.
struct Material {
    Color tint;            ///< Multiplies the vertex colours; an alpha below 1 makes the mesh see-through.
    float emission = 0;    ///< From 0 (lit by the scene) to 1 (glows in its own colours).
    bool twoSided = false; ///< For leaves and cloth.
    bool castsShadow = true;

    friend bool operator==(const Material&, const Material&) = default;
};

} // namespace engine
