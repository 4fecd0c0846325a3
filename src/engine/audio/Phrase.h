#pragma once

#include <vector>

namespace engine {

class Json;

/// Bars of music in scale degrees: "1 - 3 5, | 135 - . 1'". A bar is shared evenly among its signs.
struct Phrase {
    struct Note {
        float start; ///< In bars, as is the length.
        float length;
        std::vector<int> steps; ///< Up the scale from its root, which is 0. Several make a chord.
    };

    static Phrase Read(const Json& text);

    std::vector<Note> notes;
    int bars = 0;
};

} // namespace engine
