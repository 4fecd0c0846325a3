#include "support/SoundRecorder.h"

#include "engine/audio/Audio.h"

#include <algorithm>

namespace support {

SoundRecorder::SoundRecorder()
{
    engine::Audio& audio = engine::Audio::Get();
    audio.OnPlayed.Subscribe(this, [this](const engine::AudioClip& clip, float volume) {
        played.push_back({clip.name, volume});
        heard[clip.name] = volume;
    });
    audio.OnVolumeChanged.Subscribe(this,
                                    [this](const engine::AudioClip& clip, float volume) { heard[clip.name] = volume; });
}

int SoundRecorder::Count(const std::string& name) const
{
    return static_cast<int>(std::ranges::count(played, name, &Sound::name));
}

std::optional<float> SoundRecorder::Heard(const std::string& name) const
{
    const auto found = heard.find(name);
    return found == heard.end() ? std::nullopt : std::make_optional(found->second);
}

} // namespace support
