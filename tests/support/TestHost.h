#pragma once

#include "engine/Engine.h"
#include "support/LogRecorder.h"
#include "support/SoundRecorder.h"

#include <functional>

namespace engine {
class Entity;
}

namespace support {

/// An engine on a stepped clock, with an empty scene.
class TestHost {
public:
    static constexpr float kFrameSeconds = 1 / 30.0F;

    explicit TestHost(std::uint64_t seed = 1);

    engine::Entity& Root() const;

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false if it still does not after `limit` seconds of game time.
    bool WaitUntil(const std::function<bool()>& condition, float limit = 10);

    LogRecorder log;
    engine::Engine engine;
    SoundRecorder sounds;
};

} // namespace support
