/*
 * Times drawing apart from the game's step, in a sample room put together by code. Frame builds
 * the scene once, then moves the carried plant or the camera between draws and keeps the fastest
 * draw, while PlantPicture times the picture of a single plant. The captures at the end run the
 * same Frame with different plant counts and motions, beside an empty scene for comparison.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Outline.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "game/foundation/assets/Assets.h"
#include "support/SampleRoom.h"
#include "support/TestHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace engine;

using Milliseconds = std::chrono::duration<double, std::milli>;

enum class Motion { None, Carrying, CameraTurning };

// Passed in place of a plant count for a scene with only a camera; 0 still means the furnished
// room.
constexpr int kEmpty = -1;
constexpr int kPlantsToARow = 10;

void Furnish(Entity& root, int extraPlants)
{
    support::AddSampleRoom(root);
    const auto& kinds = game::Assets::Plants();
    for (int i = 0; i < extraPlants; ++i) {
        // Rows of ten, 2 apart: plant 0 stands at (-9, -9), plant 9 at (9, -9), plant 10 at (-9,
        // -7) and plant 99 at (9, 9).
        const Vec2 spot = Vec2(Int2(i % kPlantsToARow, i / kPlantsToARow)) * 2.0F - 9.0F;
        support::AddSamplePlant(root, kinds[i % kinds.size()].objectName, {spot.x, 0, spot.y});
    }
}

/// One frame of the scene alone, at 1366x768. On a busy machine the fastest frame says more than the mean.
void Frame(benchmark::State& state, int extraPlants, Motion motion, bool live = false)
{
    support::TestHost host(support::Drawing::On);
    Screen::Get().Resize({1366, 768});
    Renderer::Get().SetLive(live);
    Entity& carried = host.Root().AddChild("Carried");
    if (extraPlants == kEmpty)
        host.Root().AddChild("Camera").Add<Camera>();
    else
        Furnish(host.Root(), extraPlants);
    if (motion == Motion::Carrying)
        support::AddSamplePlant(carried, game::PlantName::Monstera, {}).Add<Outline>().SetEnabled(true);
    Entity& rig = host.Root().AddChild("Rig");
    // A main camera must exist by now, from the empty scene or the sample room. Hung from the rig,
    // it swings round the rig's origin when that turns.
    Camera::Main->entity().SetParent(rig);
    // An untimed draw keeps first-time work out of the figures.
    host.Draw();

    float time = 0;
    Milliseconds fastest = Milliseconds::max();
    for ([[maybe_unused]] auto frame : state) {
        time += support::TestHost::kFrameSeconds;
        carried.SetPosition({6 * std::cos(time), 1, 6 * std::sin(time)});
        // Sweeps from -10 towards 10 and jumps back: after one second, 30 modulo 20 is 10, which
        // gives 0.
        if (motion == Motion::CameraTurning)
            rig.SetEuler({0, std::fmod(30 * time, 20.0F) - 10, 0});
        // The clock starts after the moves, so the fastest time holds the draw alone.
        const auto start = std::chrono::steady_clock::now();
        host.Draw();
        fastest = std::min<Milliseconds>(fastest, std::chrono::steady_clock::now() - start);
    }
    state.counters["fastest"] = fastest.count();
    for (const DrawList::Item& item : Renderer::Collect(host.Root()).items)
        state.counters["triangles"] += double(item.mesh->indices.size()) / 3;
}

void PlantPicture(benchmark::State& state)
{
    const support::TestHost host(support::Drawing::On);
    Entity& plant = support::AddSamplePlant(host.Root(), game::PlantName::Monstera, {});
    RenderEntity(plant);
    for ([[maybe_unused]] auto picture : state) {
        // A quarter turn makes each picture differ from the one before.
        plant.SetRotation(plant.Rotation() * AngleAxis(90, kUp));
        benchmark::DoNotOptimize(RenderEntity(plant));
    }
}

/// The driver's threads do most of the work, so only the clock on the wall means anything.
void InWallMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Frame, Empty, kEmpty, Motion::CameraTurning)->Apply(InWallMilliseconds);
BENCHMARK_CAPTURE(Frame, RoomStill, 0, Motion::None)->Apply(InWallMilliseconds);
BENCHMARK_CAPTURE(Frame, RoomCarrying, 0, Motion::Carrying)->Apply(InWallMilliseconds);
BENCHMARK_CAPTURE(Frame, RoomCameraTurning, 0, Motion::CameraTurning)->Apply(InWallMilliseconds);
BENCHMARK_CAPTURE(Frame, RoomCameraTurningAsInTheWindow, 0, Motion::CameraTurning, true)->Apply(InWallMilliseconds);
BENCHMARK_CAPTURE(Frame, HundredPlantsCarrying, 100, Motion::Carrying)->Apply(InWallMilliseconds);
BENCHMARK_CAPTURE(Frame, HundredPlantsCameraTurning, 100, Motion::CameraTurning)->Apply(InWallMilliseconds);
BENCHMARK(PlantPicture)->Apply(InWallMilliseconds);

} // namespace
