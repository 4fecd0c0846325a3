#pragma once

#include "engine/core/Color.h"

namespace engine {

/// A colour, given outright or by its name in the theme: cream, paper, sand, ink, muted, leaf, leafDark, mint, gold,
/// goldDark, terracotta, berry, sky, plum, white.
struct Tone {
    Tone(Color color) : color(color) {}
    Tone(const char* name);

    Color color;
};

} // namespace engine
