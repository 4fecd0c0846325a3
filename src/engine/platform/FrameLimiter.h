#pragma once

#include <chrono>

namespace engine {

/// Paces the frames by sleeping.
class FrameLimiter {
public:
    int framesPerSecond = 60;

    /// Sleeps until the next frame is due, and answers the seconds since the last one began.
    float AwaitFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due = Clock::now();
    Clock::time_point lastBegun = due;
};

} // namespace engine
