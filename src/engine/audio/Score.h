#pragma once

#include <vector>

namespace engine {

class Json;

/// A piece of music, written out note by note from its compact form (docs/content/sound.md).
struct Score {
    /// After the last bar the notes ring out and fade for this long.
    static constexpr float kTailSeconds = 2;

    struct Instrument {
        int program; ///< General MIDI, from 0.
        float pan;   ///< -1 is left, 1 right.
    };
    struct KeyChange {
        float time;
        int instrument;
        int key;
        int velocity; ///< 0 lets the key go.
    };

    static Score Read(const Json& file);

    std::vector<Instrument> instruments;
    std::vector<KeyChange> changes; ///< In order of time.
    float seconds = 0;
    float gain = 1;
};

} // namespace engine
