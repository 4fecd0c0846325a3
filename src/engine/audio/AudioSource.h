#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Voice;

/// Plays clips, not placed in space. Volumes are factors; 1 is the clip as authored.
class AudioSource final : public Component {
public:
    /// Plays the clip to its end over whatever else is sounding, at `factor` times the source's present volume.
    void PlayOneShot(const AudioClip& clip, float factor = 1) const;
    /// Replaces the clip that Play began before. It follows the source's volume, repeats if it is a loop, and fades
    /// out when the source is disabled or destroyed.
    void Play(const AudioClip& clip);

    void SetVolume(float value);
    void SetMuted(bool value);

private:
    void OnDisable() override { Stop(); }

    void Stop();
    float HeardVolume() const { return muted ? 0 : volume; }

    std::weak_ptr<Voice> voice;
    /// What Play began, until it stops.
    std::optional<AudioClip> clip;
    float volume = 1;
    bool muted = false;
};

} // namespace engine
