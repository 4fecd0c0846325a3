#pragma once

#include "engine/core/Color.h"

namespace engine {

/// The shape of a Panel. Lengths are reference units.
struct PanelStyle {
    /// One of half the height or more makes a pill or a disc.
    float radius = 0;
    /// Multiplies the colour at the bottom edge, fading to nothing at the top.
    Color gradient;
    float borderWidth = 0;
    Color borderColor;
    /// The height of a darker edge along the bottom, which makes it look thick.
    float lip = 0;
    float shadowBlur = 0;
    float shadowDrop = 0;
    Color shadowColor{0, 0, 0, 0};
};

} // namespace engine
