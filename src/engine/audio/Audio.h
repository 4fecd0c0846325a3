#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Speakers;
class Voice;

/// Where every AudioSource's sound goes. Without speakers nothing is synthesised, and only OnPlayed tells of it.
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

private:
    std::unique_ptr<Speakers> speakers;
};

} // namespace engine
