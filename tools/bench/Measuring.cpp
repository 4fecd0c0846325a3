/*
 * Measures whole frames by the wall clock and by the CPU time of the calling thread and of the
 * process, and reports them as counters. ReportFrames calls the hook first and reads the clocks
 * only after it, so the hook's work is in none of the figures.
 */
#include "Measuring.h"

#include <algorithm>
#include <ctime>

namespace bench {

namespace {

double CpuMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Of 50 sorted values this is index 25, the upper of the middle two. The list must not be
    // empty.
    return values[values.size() / 2];
}

} // namespace

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

double FrameMilliseconds(support::TestHost& host)
{
    return MillisecondsOf([&] {
        // Without a display the figure is the step alone.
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
    std::vector<double> walls;
    std::vector<double> callers;
    std::vector<double> alls;
    for (int frame = 0; frame < kSettlingFrames + kFrames; ++frame) {
        before();
        const double caller = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double all = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall = FrameMilliseconds(host);
        // The first ten frames run in full but leave no figures, so 50 remain.
        if (frame < kSettlingFrames)
            continue;
        walls.push_back(wall);
        callers.push_back(CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - caller);
        alls.push_back(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - all);
    }
    state.counters[name] = std::ranges::min(walls);
    state.counters[name + "50"] = Median(walls);
    state.counters[name + "Cpu"] = std::ranges::min(callers);
    state.counters[name + "Cpu50"] = Median(callers);
    state.counters[name + "All50"] = Median(alls);
}

} // namespace bench
