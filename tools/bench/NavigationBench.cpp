#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// The largest room, with a hundred things on its floor. In the game this runs beside the frames.
void BuildNavMesh(benchmark::State& state)
{
    NavMesh::Plan plan{.radius = 0.75F, .ground = {Solid::Box(Vec3(0), {22, 0.5F, 22})}};
    Random random(1);
    for (int thing = 0; thing < 100; ++thing)
        plan.obstacles.push_back(Solid::Box({random.Range(-22.0F, 22.0F), 1, random.Range(-22.0F, 22.0F)}, Vec3(0.8F),
                                            AngleAxis(random.Range(0.0F, 90.0F), kUp)));
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMesh(plan).Nearest(Vec3(0)));
}
BENCHMARK(BuildNavMesh)->Unit(benchmark::kMillisecond);

} // namespace
