#pragma once

#include "engine/Engine.h"
#include "support/LogRecorder.h"
#include "support/OffscreenDisplay.h"
#include "support/RecordingPlatform.h"
#include "support/SimulatedDevices.h"
#include "support/SoundRecorder.h"

#include <functional>
#include <optional>

namespace engine {
class Entity;
}

namespace support {

enum class Drawing { Off, On };

/// An engine on a stepped clock, with an empty scene.
class TestHost {
public:
    static constexpr float kFrameSeconds = 1 / 30.0F;

    explicit TestHost(std::uint64_t seed = 1, Drawing drawing = Drawing::Off);
    explicit TestHost(Drawing drawing) : TestHost(1, drawing) {}

    engine::Entity& Root() const;

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false if it still does not after `limit` seconds of game time.
    bool WaitUntil(const std::function<bool()>& condition, float limit = 10);

    /// Draws the present frame at the Screen's size and waits for it. Only with drawing on; Step never draws.
    void Draw() { display.value().Draw(engine); }
    engine::Image Screenshot() { return display.value().Screenshot(engine); }

    LogRecorder log;
    std::optional<OffscreenDisplay> display;
    RecordingPlatform platform;
    engine::Engine engine;
    SimulatedDevices input{*this};
    SoundRecorder sounds;
};

} // namespace support
