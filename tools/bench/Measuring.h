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
/// `name`50: what the player waits for. Beside them, in milliseconds of CPU time per frame, medians too: `name`Cpu50 on
/// the calling thread, and `name`All50 on all threads; and `name`Cpu, the calling thread's least, which a busy machine
/// moves least of all.
///
/// The wall clock spreads widely from run to run, as the software driver's painters work only on what the calling
/// thread has sorted for them. That thread flushes every few thousand triangles and waits for the flush before to be
/// painted (`gl::Pacer`), so a turning frame in the creative room hands over some fifty times, and each time waits for
/// the last of the eight painters that the machine gets round to. Whatever else runs on the machine lengthens every
/// one of those waits. The CPU times are disturbed far less: Cpu50 is the part that no other core can take (the step,
/// and the driver's sorting of the triangles), and no frame is shorter; All50 is all the work, which eight cores share.
/// Compare a change by them first, and by the wall clock side by side.
void ReportFrames(
    benchmark::State& state, const std::string& name, support::TestHost& host,
    const std::function<void()>& before = [] {});

} // namespace bench
