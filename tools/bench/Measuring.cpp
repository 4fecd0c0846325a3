#include "Measuring.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <fstream>

namespace bench {

using engine::Vec2;

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void DrawAsInWindow()
{
    engine::Screen::Get().Resize({1366, 768});
    engine::Renderer::Get().SetLive(true);
}

double Megabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double FrameMilliseconds(support::TestHost& host)
{
    return MillisecondsOf([&] {
        host.Step();
        if (host.display)
            host.Draw();
    });
}

void ReportFrames(benchmark::State& state, const std::string& name, support::TestHost& host,
                  const std::function<void()>& before)
{
    constexpr int kSettlingFrames = 10;
    constexpr int kFrames = 50;
    std::vector<double> frames;
    for (int frame = 0; frame < kSettlingFrames + kFrames; ++frame) {
        before();
        const double length = FrameMilliseconds(host);
        if (frame >= kSettlingFrames)
            frames.push_back(length);
    }
    std::ranges::sort(frames);
    state.counters[name] = frames.front();
    state.counters[name + "50"] = frames[kFrames / 2];
}

std::function<void()> Sweeping(support::TestHost& host)
{
    return [&host, angle = 0.0F]() mutable {
        angle += 0.08F;
        host.input.MoveMouse(Vec2(engine::Screen::Size()) * (0.5F + 0.12F * Vec2(std::cos(angle), std::sin(angle))));
    };
}

} // namespace bench
