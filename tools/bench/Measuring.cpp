#include "Measuring.h"

#include <algorithm>

namespace bench {

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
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

} // namespace bench
