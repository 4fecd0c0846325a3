#pragma once

#include "engine/audio/AudioClip.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the room's own track, then random ones for as long as the scene lasts. It needs an entity to itself.
class MusicManager final : public engine::Component {
public:
    static inline Ref<MusicManager> Instance;

    /// The tracks that content/sound/playlist.json names, read once.
    static const std::vector<engine::AudioClip>& Playlist();

    /// Starts over with the room's track, or with the picture story's while that is still to be seen.
    void PlayLevelMusic();
    void ChangeVolume(float v);

    /// The eleven story rooms in order, the picture story, the add-on chapter.
    std::vector<engine::AudioClip> musicClips = Playlist();

private:
    void OnCreate() override;
    void OnStart() override;

    void PlayRandomTrack();
    void PlayTrack(int index);

    Ref<engine::AudioSource> audioSource;
    engine::JobHandle endOfTrack;
};

} // namespace game
