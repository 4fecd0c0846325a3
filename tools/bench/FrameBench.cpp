#include "Measuring.h"
#include "engine/core/Random.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "support/SimulatedPlayer.h"
#include "support/playthrough/Playthrough.h"

#include <algorithm>

// Whole frames of the real rooms, with their interface. Read them beside Frame/Empty.
namespace {

using namespace game;
using engine::Key;
using support::Drawing;

void TakeNewPlant()
{
    const ObjectSO& kind = Assets::PlantOf(PlantName::Monstera);
    PlantCreatingSystem::Instance->CreatePlant(kind, kind.variantsList.front().GUID);
}

/// Left alone, with the camera turning to and fro, and with a plant in the hand.
void ReportRoom(benchmark::State& state, support::GameHost& host)
{
    constexpr int kFramesEachWay = 15;
    support::DrawAsInWindow();
    bench::ReportFrames(state, "still", host);

    int frame = 0;
    bench::ReportFrames(state, "turning", host, [&] {
        if (frame % kFramesEachWay == 0) {
            const bool left = frame / kFramesEachWay % 2 == 0;
            host.input.Release(left ? Key::E : Key::Q);
            host.input.Hold(left ? Key::Q : Key::E);
        }
        ++frame;
    });
    host.input.Release(Key::E);
    host.Wait(3);

    TakeNewPlant();
    bench::ReportFrames(state, "carrying", host, support::Sweeping(host));
}

/// At most 16 ms for level 1.
void NewRoom(benchmark::State& state)
{
    support::GameHost host({.scene = Levels::Scene(int(state.range(0))), .drawing = Drawing::On});
    for ([[maybe_unused]] auto _ : state)
        ReportRoom(state, host);
}
BENCHMARK(NewRoom)->Arg(1)->Apply(bench::Once);

/// At most 25 ms. Run alone, as "PlayedRoom/10/", the peak is the room's own: at most 250 MB.
void PlayedRoom(benchmark::State& state)
{
    support::Playthrough game(int(state.range(0)), 1, Drawing::On);
    game.FinishRoom();
    for ([[maybe_unused]] auto _ : state)
        ReportRoom(state, game.host);
    state.counters["peak"] = support::Megabytes("VmHWM");
}
BENCHMARK(PlayedRoom)->DenseRange(0, Levels::kCount - 1)->Apply(bench::Once);

/// The largest creative room with its preset, and plants of every kind spread over its ground floor.
support::GameOptions PlantedRoom(int plants, Drawing drawing)
{
    constexpr Vec2 kHalfFloor{21, 14};
    const int side = int(std::ceil(std::sqrt(plants)));
    const auto& kinds = Assets::Plants();
    CreativeModeProgress room(Levels::kLastStory);
    for (int i = 0; i < plants; ++i) {
        const Vec2 spot = (Vec2(i % side, i / side) / float(side - 1) * 2.0F - 1.0F) * kHalfFloor;
        room.infoForPlants.push_back({.worldPositionX = spot.x,
                                      .worldPositionZ = spot.y,
                                      .hasVariant = true,
                                      .itemGUID = kinds[i % kinds.size()].variantsList.front().GUID});
    }
    const std::string scene = Levels::CreativeScene(Levels::kLastStory);
    PlayerProgress progress = support::QuietProgress();
    progress.CreativeModeProgresses[scene] = room;
    return {.scene = scene, .progress = progress, .drawing = drawing};
}

/// With 100 plants and one carried: at most 33 ms, and 2 ms without drawing. With 400, at most five times the latter.
void CreativeRoom(benchmark::State& state, int plants, Drawing drawing)
{
    support::GameHost host(PlantedRoom(plants, drawing));
    if (SwitchFloorButton::Instance)
        SwitchFloorButton::Instance->SwitchFloorDown();
    for ([[maybe_unused]] auto _ : state)
        ReportRoom(state, host);
}
BENCHMARK_CAPTURE(CreativeRoom, 100Plants, 100, Drawing::On)->Apply(bench::Once);
BENCHMARK_CAPTURE(CreativeRoom, 100PlantsUndrawn, 100, Drawing::Off)->Apply(bench::Once);
BENCHMARK_CAPTURE(CreativeRoom, 400PlantsUndrawn, 400, Drawing::Off)->Apply(bench::Once);

/// The frames of the click that sets a plant down among 100: at most 5 ms more than BareWriteOfAFullSave.
void DropWithSave(benchmark::State& state)
{
    constexpr int kDrops = 10;
    constexpr int kMostTries = 2000;
    support::GameHost host(PlantedRoom(100, Drawing::Off));
    support::DrawAsInWindow();
    support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
    engine::Random random(1);
    std::vector<double> drops;
    for ([[maybe_unused]] auto _ : state)
        for (int tries = 0; tries < kMostTries && drops.size() < kDrops; ++tries) {
            TakeNewPlant();
            const Vec3 place{random.Range(-20.0F, 20.0F), 0, random.Range(-14.0F, 14.0F)};
            if (!player.Fits(place) || !player.CarryTo(place))
                continue;
            const double length = bench::MillisecondsOf([&] { host.input.Press(Key::MouseLeft); });
            if (!MovementSystem::Instance->GetMovingPlant())
                drops.push_back(length);
            host.Wait(1);
        }
    if (drops.empty())
        state.SkipWithError("no plant found a place");
    else
        state.counters["fastest"] = std::ranges::min(drops);
}
BENCHMARK(DropWithSave)->Apply(bench::Once);

} // namespace
