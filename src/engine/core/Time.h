#pragma once

#include "engine/core/Subsystem.h"

#include <cstdint>

namespace engine {

/// Game time, in seconds. It moves only when the Engine begins a frame.
class Time : public Subsystem<Time> {
public:
    static constexpr float kFixedStep = 0.02F;
    /// A longer frame counts as this long, so that a stall does not make the game jump.
    static constexpr float kLongestFrame = 0.25F;

    /// Since the game started.
    static double Now() { return Get().now; }
    /// The length of this frame.
    static float Delta() { return Get().delta; }
    static std::uint64_t Frame() { return Get().frame; }
    /// Which of the games run in this process it is, from 1: what is kept beyond one game, such as a plant's picture,
    /// tells by it what was made in another.
    static std::uint64_t Game() { return Get().game; }

    void BeginFrame(float seconds);
    /// True, once for each, while a whole fixed step of the time so far has not been simulated.
    bool TakeFixedStep();

private:
    double now = 0;
    double unsimulated = 0;
    float delta = 0;
    std::uint64_t frame = 0;
    static inline std::uint64_t started = 0;
    std::uint64_t game = ++started;
};

} // namespace engine
