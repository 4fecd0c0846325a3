#include "engine/audio/Audio.h"

#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"

namespace engine {

Audio::Audio(bool wantsSpeakers)
{
    try {
        if (wantsSpeakers)
            speakers = std::make_unique<Speakers>();
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("No sound device, so the game is silent: ") + error.what());
    }
}

Audio::~Audio() = default;

void Audio::PlayOnce(const AudioClip& clip, float volume)
{
    OnPlayed.Raise(clip, volume);
    if (speakers && clip.recipe && volume > 0)
        speakers->PlayOnce(clip.recipe, volume);
}

std::weak_ptr<Voice> Audio::Start(const AudioClip& clip, float volume)
{
    OnPlayed.Raise(clip, volume);
    return speakers ? speakers->Start(clip, volume) : std::weak_ptr<Voice>();
}

void Audio::Update()
{
    if (speakers)
        speakers->Update();
}

} // namespace engine
