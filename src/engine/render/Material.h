#pragma once

#include "engine/core/Color.h"

namespace engine {

/// How a mesh is drawn. Its colours are in its vertices.
struct Material {
    Color tint;            ///< Multiplies the vertex colours; an alpha below 1 makes the mesh see-through.
    float emission = 0;    ///< From 0 (lit by the scene) to 1 (glows in its own colours).
    bool twoSided = false; ///< For leaves and cloth.
    bool castsShadow = true;
    /// Where solid things hide it, it is still shown over them, flat in its tint at this alpha, so that a thing held
    /// behind another is seen where it is. At 0 it stays hidden there.
    float hiddenAlpha = 0;

    friend bool operator==(const Material&, const Material&) = default;
};

} // namespace engine
