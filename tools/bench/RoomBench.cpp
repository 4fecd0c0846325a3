/*
 * Times the carrying of a plant through a crowded room that is loaded from made-up progress. The
 * same plants are written to the story's progress and to the creative room's, so one setup serves
 * both scenes. A new plant must be in the hand before the loop, which then only moves the mouse.
 */
#include "engine/render/Camera.h"
#include "game/foundation/assets/Assets.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/SimulatedPlayer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

constexpr int kPlants = 400;
constexpr int kItems = 300;

/// A frame without drawing, in a room of 400 plants, while one more is carried over them. A creative room (1) has 300
/// items too; a story room (0) shows every plant's score.
void CarryInACrowdedRoom(benchmark::State& state)
{
    const bool creative = state.range(0) == 1;
    const std::string scene = creative ? "Level_1_CreativeMode" : "Level_1_New";
    const ObjectSO& kind = Assets::PlantOf(PlantName::Pilea);
    const std::string& skin = kind.variantsList.front().GUID;
    PlayerProgress progress = support::QuietProgress();
    CreativeModeProgress crowd;
    // Twenty to a row, with x from -10 to 9 and z from -9.5 to 9.5.
    for (int i = 0; i < kPlants; ++i)
        crowd.infoForPlants.push_back(
            {float(i % 20) - 10, 0, float(i / 20) - 9.5F, 0, -1, {}, true, 0, 0, 0, 0, 0, skin});
    // Half a step off the plants both ways, so items stand between them; every tenth is a lamp.
    for (int i = 0; i < kItems; ++i)
        crowd.movableItems.push_back({.worldPositionX = float(i % 20) - 9.5F,
                                      .worldPositionZ = float(i / 20) - 9,
                                      .ItemGUID = i % 10 == 0 ? "Lamp" : "Vase"});
    progress.infoForPlants = crowd.infoForPlants;
    progress.CreativeModeProgresses[scene] = crowd;

    support::GameHost host({.scene = scene, .progress = progress, .room = support::BuildPlayRoom});
    PlantCreatingSystem::Instance->CreatePlant(kind, skin);
    support::SimulatedPlayer(host, engine::PointerDevice::Mouse).CarryTo({0, 0, 0});
    int frame = 0;
    // The target moves 0.1 a frame, from -9.9 up to 9.9, then starts over at -10.
    for (auto _ : state)
        host.input.MoveMouse(engine::Camera::Main->WorldToScreen({float(++frame % 200) / 10 - 10, 0, 0}));
}
BENCHMARK(CarryInACrowdedRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
