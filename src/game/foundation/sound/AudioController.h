#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Applies the settings window's two mute switches.
class AudioController final : public engine::Component {
public:
    static inline Ref<AudioController> Instance;

    void MuteMusic(bool muted);
    void MuteSound(bool muted);

    /// The entity that carries the music's audio source.
    Ref<Entity> musicManager;

private:
    void OnCreate() override { Instance = this; }
};

} // namespace game
