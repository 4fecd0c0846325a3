#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Json;
struct SoundRecipe;

/// Something to play. It only describes the sound, and is cheap to copy; the speakers make it audible.
struct AudioClip {
    /// One clip for each variant of a sound recipe (docs/content/sound.md).
    static std::vector<AudioClip> FromRecipe(const std::string& name, const Json& json);

    std::string name;
    float seconds = 0;
    std::shared_ptr<const SoundRecipe> recipe;
};

} // namespace engine
