#pragma once

#include "engine/audio/AudioClip.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A room's background sound, looping while its entity is active, at a volume of its own; silent while the sounds are
/// muted. It needs an entity to itself.
class Ambience final : public engine::Component {
public:
    /// Quiet under the room's music and sounds.
    static constexpr float kVolume = 0.2F;

    /// Plays content/sound/ambience/<name>.json.
    explicit Ambience(const std::string& name);

    /// A factor of the clip as authored.
    float volume = kVolume;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    engine::AudioClip clip;
    Ref<engine::AudioSource> source;
};

} // namespace game
