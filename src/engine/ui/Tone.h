#pragma once

#include "engine/core/Color.h"

namespace engine {

/// A colour, given outright or by its name among the "colors" of content/theme.json ("leaf", "ink"). An unknown name
/// throws ContentError.
struct Tone {
    Tone(Color color) : color(color) {}
    Tone(const char* name);

    Color color;
};

} // namespace engine
