/*
 * Times a save of a full progress through the game's save service, then the plain open, write,
 * fsync and close of the same progress as JSON text; the difference between the two results is
 * what the game adds. Both benchmarks get their data from FullProgress before the timed loop
 * starts, so building it costs neither of them anything.
 */
#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/ProgressJson.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "support/GameHost.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

// A save follows every drop. The budget: a full one costs at most 5 ms more than the bare write of its bytes.
namespace {

game::PlayerProgress FullProgress()
{
    constexpr int kCreativeRows = 869;
    game::PlayerProgress progress = support::QuietProgress();
    for (int level = 0; level < game::Levels::kCount; ++level)
        progress.CreativeModeProgresses[game::Levels::CreativeScene(level)] = {};
    for (int row = 0; row < kCreativeRows; ++row) {
        // Most quotients have no short decimal form: row 1 gives 0.027027..., while row 37 gives
        // exactly 1.
        const float x = static_cast<float>(row) / 37;
        // The remainder deals the rows out in turn, so the levels' lists differ in length by at
        // most one.
        const int level = row % game::Levels::kCount;
        progress.CreativeModeProgresses[game::Levels::CreativeScene(level)].movableItems.push_back(
            {"-12.345672.9876547.123456", x, x / 3, -x, x * 7, false, false, false, level,
             "0b1f6c1e-52d4-4a0e-9c3b-7f2a8d64e915"});
    }
    return progress;
}

void FullSave(benchmark::State& state)
{
    const support::GameHost host({.progress = FullProgress(), .room = [](engine::Entity&) {}});
    for ([[maybe_unused]] auto _ : state)
        game::AllServices::Single<game::ISaveLoadService>()->SaveProgress();
}

void BareWriteOfAFullSave(benchmark::State& state)
{
    const support::TemporaryFolder folder;
    const std::string path = folder.Path() + "/bare";
    const std::string text = game::ProgressToJson(FullProgress());
    for ([[maybe_unused]] auto _ : state) {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // A short write counts as failure too. If open fails, write gets -1, fails in turn and
        // ends in the same message. Without fsync the loop would time little more than a copy into
        // the system's cache.
        if (write(file, text.data(), text.size()) != std::ssize(text) || fsync(file) != 0)
            state.SkipWithError("cannot write");
        close(file);
    }
}

// Waiting for the disk takes hardly any processor time, so wall time has to be measured.
BENCHMARK(FullSave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareWriteOfAFullSave)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
