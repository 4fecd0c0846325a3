#include "engine/audio/SampleRate.h"
#include "engine/audio/ScorePlayer.h"
#include "engine/audio/Voice.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// The main thread's share of starting a track.
void StartTrack(benchmark::State& state)
{
    const AudioClip clip = AudioClip::FromScore("under_glass");
    for (auto _ : state) {
        auto voice = std::make_unique<Voice>(clip, 1);
        state.PauseTiming();
        voice.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartTrack)->Unit(benchmark::kMillisecond)->Iterations(20);

/// What the sound thread spends on one second of music.
void RenderSecondOfMusic(benchmark::State& state)
{
    ScorePlayer player(AudioClip::FromScore("under_glass").score);
    std::vector<float> samples(2 * kSampleRate);
    for (auto _ : state)
        player.Render(samples);
}
BENCHMARK(RenderSecondOfMusic)->Unit(benchmark::kMillisecond)->Iterations(80);

} // namespace
