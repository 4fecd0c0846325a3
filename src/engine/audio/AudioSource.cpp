#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float factor) const
{
    Audio::Get().OnPlayed.Raise(clip, HeardVolume() * factor);
}

void AudioSource::Play(const AudioClip& clip)
{
    Audio::Get().OnPlayed.Raise(clip, HeardVolume());
}

} // namespace engine
