#include "engine/platform/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace engine {

float FrameLimiter::AwaitFrame()
{
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> length = now - lastBegun;
    lastBegun = now;
    return length.count();
}

} // namespace engine
