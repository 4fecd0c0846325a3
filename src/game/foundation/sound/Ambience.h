#pragma once

#include "engine/audio/AudioClip.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A room's background sound, looping while its entity is active, as loud as the sound effects are set. It needs an
/// entity to itself.
class Ambience final : public engine::Component {
public:
    /// Plays content/sound/ambience/<name>.json.
    explicit Ambience(const std::string& name);

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    engine::AudioClip clip;
    Ref<engine::AudioSource> source;
};

} // namespace game
