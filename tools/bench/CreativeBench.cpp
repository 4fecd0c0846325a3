/*
 * Finds the slowest frame a player meets when item palettes open in a creative room. A baseline is
 * taken with the palettes closed, then each category is toggled in turn and the frames after it
 * are timed, step and drawing together. The results are the two counters, as the benchmark's own
 * time covers the whole loop.
 */
#include "engine/render/Screen.h"
#include "game/creative/ItemCategoryButtonUI.h"
#include "support/GameHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

/// The drawn frames, at 1366x768, after each item category is opened for the first time in the fullest room.
void OpenThePalettes(benchmark::State& state)
{
    constexpr int kFramesToACategory = 30;
    support::GameHost host({.scene = "Level_10_CreativeMode", .drawing = support::Drawing::On});
    engine::Screen::Get().Resize({1366, 768});
    const auto slowestFrame = [&] {
        double slowest = 0;
        for (int frame = 0; frame < kFramesToACategory; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            host.Step();
            host.Draw();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
        }
        return slowest;
    };
    // This first round is dropped, so the room's opening frames do not spoil the baseline.
    slowestFrame();
    state.counters["slowest_closed_ms"] = slowestFrame();

    double slowest = 0;
    for (auto _ : state)
        for (const auto* category : host.Root().FindAllInChildren<game::ItemCategoryButtonUI>())
            if (category->entity().Parent()->name == "ItemPalette") {
                category->ToggleButtons();
                slowest = std::max(slowest, slowestFrame());
            }
    state.counters["slowest_opening_ms"] = slowest;
}
// A second iteration would toggle the same buttons again, and no longer measure first openings.
BENCHMARK(OpenThePalettes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
