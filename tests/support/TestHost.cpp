#include "support/TestHost.h"

#include "engine/scene/Scene.h"

#include <cmath>

namespace support {

TestHost::TestHost(std::uint64_t seed, Drawing drawing)
    : display(drawing == Drawing::On ? std::make_optional<OffscreenDisplay>() : std::nullopt),
      engine({.seed = seed, .drawing = display.has_value()})
{
}

engine::Entity& TestHost::Root() const
{
    return engine::Scene::Get().Root();
}

void TestHost::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        engine.Step(kFrameSeconds);
}

void TestHost::Wait(float seconds)
{
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool TestHost::WaitUntil(const std::function<bool()>& condition, float limit)
{
    for (float waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited > limit)
            return false;
        Step();
    }
    return true;
}

} // namespace support
