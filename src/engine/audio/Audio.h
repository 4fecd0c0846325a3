#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"

#include <future>

namespace engine {

class Speakers;
class Voice;

/// Where every AudioSource's sound goes. Without speakers nothing is synthesised, and only OnPlayed tells of it.
/// The sound device is opened on a thread of its own, as finding that there is none can take a tenth of a second;
/// what is played meanwhile waits for it.
class Audio : public Subsystem<Audio> {
public:
    /// Wanting speakers where there are none costs one warning.
    explicit Audio(bool wantsSpeakers);
    ~Audio();

    /// For a short clip made from a recipe.
    void PlayOnce(const AudioClip& clip, float volume);
    /// Empty without speakers.
    std::weak_ptr<Voice> Start(const AudioClip& clip, float volume);
    void Update();

    /// A clip has begun, at this volume (0 when muted).
    Event<const AudioClip&, float> OnPlayed;
    /// A clip that Start began is to be heard at another volume from now on.
    Event<const AudioClip&, float> OnVolumeChanged;

private:
    struct Effect {
        std::shared_ptr<const SoundRecipe> recipe;
        float volume = 0;
    };

    /// Once the device has opened, or failed to: hands the speakers what is waiting, or lets it go.
    void TakeSpeakers();

    std::unique_ptr<Speakers> speakers;
    std::future<std::unique_ptr<Speakers>> opening;
    std::vector<Effect> waitingEffects;
    std::vector<std::shared_ptr<Voice>> waitingVoices;
    /// What was waiting when no device could be opened, kept until it has been made: letting go of a voice sooner
    /// would wait for that.
    std::vector<std::shared_ptr<Voice>> unwanted;
};

} // namespace engine
