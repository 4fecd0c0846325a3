#pragma once

#include "support/GameHost.h"
#include "support/RoomTour.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

/// The time on the wall, as the software driver's threads do most of the drawing.
template <typename Work>
double MillisecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// For `Apply`: a benchmark that runs once and gives its figures, in milliseconds, as counters.
void Once(benchmark::internal::Benchmark* benchmark);

/// A step and its drawing.
double FrameMilliseconds(support::TestHost& host);

/// Plays two seconds, calling `before` ahead of each frame, and reports the fastest frame and the median as `name` and
/// `name`50. On a busy machine the first says more.
void ReportFrames(
    benchmark::State& state, const std::string& name, support::TestHost& host,
    const std::function<void()>& before = [] {});

} // namespace bench
