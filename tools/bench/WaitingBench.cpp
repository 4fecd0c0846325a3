#include "Measuring.h"
#include "engine/ui/Button.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "support/PlayRoom.h"

#include <algorithm>
#include <malloc.h>

// The longest that a player waits. Content is cached for the whole process, so for true figures run one of these alone,
// with --benchmark_filter.
namespace {

using namespace game;
using engine::Key;
using support::Drawing;

double LongestFrame(support::TestHost& host, int frames)
{
    double longest = 0;
    for (int frame = 0; frame < frames; ++frame)
        longest = std::max(longest, bench::FrameMilliseconds(host));
    return longest;
}

/// With no save, until the first room has been built and drawn behind the title: at most 500 ms.
void StartToFirstFrame(benchmark::State& state)
{
    std::optional<support::GameHost> host;
    for ([[maybe_unused]] auto _ : state) {
        host.emplace(support::GameOptions{.drawing = Drawing::On});
        support::DrawAsInWindow();
        host->Draw();
    }
}
BENCHMARK(StartToFirstFrame)->Apply(bench::Once);

/// The longest frame of each load, behind the still cover: at most 300 ms. Then, as "ROOM moving", the longest frame
/// while the curtain moves: at most 50 ms.
void LoadEveryRoom(benchmark::State& state)
{
    support::GameHost host({.scene = Levels::Scene(1), .drawing = Drawing::On});
    support::DrawAsInWindow();
    host.Draw();
    const LoadingCurtain& curtain = *LoadingCurtain::Instance;
    for ([[maybe_unused]] auto _ : state)
        for (int room = 0; room < support::kRoomsOnTour; ++room) {
            support::OpenRoom(room);
            double covered = 0;
            double moving = 0;
            while (curtain.IsShown()) {
                const double frame = bench::FrameMilliseconds(host);
                double& longest = curtain.StartLoadCurtain->entity().IsActive() ? covered : moving;
                longest = std::max(longest, frame);
            }
            state.counters[host.SceneName()] = covered;
            state.counters[host.SceneName() + " moving"] = moving;
        }
}
BENCHMARK(LoadEveryRoom)->Apply(bench::Once);

/// The longest frame while each window opens for the first time: at most 100 ms.
class WindowTour {
public:
    WindowTour(benchmark::State& state, const std::string& scene) : state(state), host(Options(scene))
    {
        support::DrawAsInWindow();
        LongestFrame(host, kFrames);
    }

    void Show(const std::string& name, const std::function<void()>& open, int frames = kFrames)
    {
        const double opening = bench::MillisecondsOf(open) + bench::FrameMilliseconds(host);
        state.counters[name] = std::max(opening, LongestFrame(host, frames));
    }

    void Click(const std::string& button)
    {
        Show(button, [&] { support::Named(button).Get<engine::Button>().OnClick.Raise(); });
    }

    void Press(const std::string& name, Key key, int frames = kFrames)
    {
        Show(
            name, [&] { host.input.Press(key); }, frames);
    }

    void Close()
    {
        host.input.Press(Key::Escape);
        host.Wait(1.5F);
    }

    static constexpr int kFrames = 20;

private:
    static support::GameOptions Options(const std::string& scene)
    {
        PlayerProgress progress = support::QuietProgress();
        progress.StartAfresh();
        for (int level = 0; level < Levels::kCount; ++level)
            progress.OpenedLevels.push_back(level);
        return {.scene = scene, .progress = progress, .drawing = Drawing::On};
    }

    benchmark::State& state;
    support::GameHost host;
};

void OpenStoryWindows(benchmark::State& state)
{
    WindowTour tour(state, Levels::Scene(1));
    for ([[maybe_unused]] auto _ : state) {
        tour.Press("Menu", Key::Escape);
        for (const char* button : {"Menu.Settings", "Menu.Credits", "Menu.Creative", "Menu.AddOn", "Menu.NewGame",
                                   "Menu.Restart", "Menu.Quit", "Menu.Thanks"}) {
            tour.Click(button);
            tour.Close();
        }
        tour.Close();
        for (const char* button : {"HelpButton", "JournalButton"}) {
            tour.Click(button);
            tour.Close();
        }
        tour.Press("Cards", Key::N, 4 * WindowTour::kFrames);
        tour.Close();
        tour.Show("Summary", [] { NextLevelButtonUI::Instance->ForcedNextLevel(); });
    }
}
BENCHMARK(OpenStoryWindows)->Apply(bench::Once);

void OpenPalettes(benchmark::State& state)
{
    WindowTour tour(state, Levels::CreativeScene(1));
    for ([[maybe_unused]] auto _ : state)
        for (const char* button : {"Seating", "Decor", "SpiderPlant"})
            tour.Click(button);
}
BENCHMARK(OpenPalettes)->Apply(bench::Once);

/// What the heap holds in use, as against what the process keeps: a leak grows this one.
double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// In megabytes, after each round of all the rooms. The peak is at most 250, and later rounds add nothing to the heap.
void MemoryOverRoomChanges(benchmark::State& state)
{
    constexpr int kRounds = 5;
    support::GameHost host({.scene = Levels::Scene(1), .drawing = Drawing::On});
    support::DrawAsInWindow();
    host.Draw();
    state.counters["start"] = support::Megabytes("VmRSS");
    for ([[maybe_unused]] auto _ : state)
        for (int round = 1; round <= kRounds; ++round) {
            for (int room = 0; room < support::kRoomsOnTour; ++room) {
                support::OpenRoom(room);
                LongestFrame(host, 2);
                host.WaitForCurtain();
                host.Draw();
            }
            state.counters["round" + std::to_string(round)] = support::Megabytes("VmRSS");
            state.counters["heap" + std::to_string(round)] = HeapMegabytes();
        }
    state.counters["peak"] = support::Megabytes("VmHWM");
}
BENCHMARK(MemoryOverRoomChanges)->Apply(bench::Once);

} // namespace
