/*
 * Plays clips through Audio at the source's volume, and holds the voice of the clip that Play
 * began weakly, to change its volume or fade it out later.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float factor) const
{
    Audio::Get().PlayOnce(clip, HeardVolume() * factor);
}

void AudioSource::Play(const AudioClip& clip)
{
    Stop();
    voice = Audio::Get().Start(clip, HeardVolume());
    this->clip = clip;
}

void AudioSource::SetVolume(float value)
{
    volume = value;
    if (const auto playing = voice.lock())
        playing->SetVolume(HeardVolume());
    // Does not depend on the voice, which is empty without speakers; listeners are told all the
    // same.
    if (clip)
        Audio::Get().OnVolumeChanged.Raise(*clip, HeardVolume());
}

void AudioSource::SetMuted(bool value)
{
    muted = value;
    SetVolume(volume);
}

void AudioSource::Stop()
{
    clip.reset();
    if (const auto playing = voice.lock())
        playing->FadeOut();
}

} // namespace engine
