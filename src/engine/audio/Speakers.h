#pragma once

#include "engine/audio/Voice.h"

#include <map>
#include <mutex>

struct Mix_Chunk;

namespace engine {

/// The sound device. Nothing here makes the main thread wait for a sound to be synthesised.
class Speakers {
public:
    /// Throws when there is no device.
    Speakers();
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    /// A recipe is synthesised when first played, which delays that one time by a frame or so.
    void PlayOnce(const std::shared_ptr<const SoundRecipe>& recipe, float volume);
    /// Starts the voice, and keeps it until it has ended.
    void Keep(std::shared_ptr<Voice> voice);
    /// Once a frame: plays the effects that have become ready, and frees one voice that has ended.
    void Update();

private:
    struct Effect {
        std::future<std::vector<float>> synthesis;
        std::vector<float> samples;
        std::shared_ptr<Mix_Chunk> chunk;
        float waitingVolume = 0;
    };

    static void MixVoices(void* speakers, unsigned char* bytes, int size);

    std::map<std::shared_ptr<const SoundRecipe>, Effect> effects;
    std::mutex voicesLock;
    std::vector<std::shared_ptr<Voice>> voices;
    bool hasWarned = false;
};

} // namespace engine
