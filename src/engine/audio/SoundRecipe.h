#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Json;

/// A sound effect or an ambience as a sum of layers (docs/content/sound.md). Times are seconds, pitches hertz.
struct SoundRecipe {
    enum class Source { Ring, Voice, Noise };

    /// A resonance that a layer is heard through.
    struct Band {
        std::vector<float> centre; ///< A glide: its points are spread evenly over the layer.
        float sharpness;
        float gain;
    };
    struct Layer {
        Source source;
        std::vector<float> starts;
        float seconds;
        float gain;
        float attack;
        float decay; ///< The time in which it falls to 1/e; 0 holds.
        float release;
        std::vector<float> pitch;   ///< A glide.
        std::vector<Vec2> partials; ///< Multiple of the pitch, and gain. Higher ones die sooner.
        std::vector<Band> bands;
        Vec2 flutter; ///< Random swings of loudness: how many a second, and how spiky.
    };

    static SoundRecipe Read(const Json& json);
    /// Mono, at kSampleRate, always the same. Safe on any thread.
    std::vector<float> Synthesise() const;

    std::vector<Layer> layers;
    float seconds = 0;
    float peak = 0;
    bool loop = false; ///< What sounds past the end comes round to the beginning.
    float pitch = 1;
    unsigned seed = 0;
};

} // namespace engine
