#include "support/SoundRecorder.h"

#include "engine/audio/Audio.h"

#include <algorithm>

namespace support {

SoundRecorder::SoundRecorder()
{
    engine::Audio::Get().OnPlayed.Subscribe(this, [this](const engine::AudioClip& clip, float volume) {
        played.push_back({clip.name, volume});
    });
}

int SoundRecorder::Count(const std::string& name) const
{
    return static_cast<int>(std::ranges::count(played, name, &Sound::name));
}

} // namespace support
