#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Json;
struct Score;
struct SoundRecipe;

/// Something to play. It only describes the sound, and is cheap to copy; the speakers make it audible.
struct AudioClip {
    /// One clip for each variant of a sound recipe (docs/content/sound.md).
    static std::vector<AudioClip> FromRecipe(const std::string& name, const Json& json);
    /// content/music/<name>.json.
    static AudioClip FromScore(const std::string& name);

    std::string name;
    float seconds = 0;
    std::shared_ptr<const SoundRecipe> recipe; ///< Either this or the score is set.
    std::shared_ptr<const Score> score;
};

} // namespace engine
