/*
 * Streams particles from a clone of a template, so that several flights can run at once, each with
 * its own routine and lifetime. Launch places the clone, ties it to the attractor and starts the
 * routine, which emits, lingers and cleans up.
 */
#include "game/progression/score/ParticleFlight.h"

#include "engine/ui/Attractor.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

/// Long enough for the last particle to arrive.
constexpr float kLingerSeconds = 3;

// Bigger flights go out faster, to keep the stream short: 20 particles take 1 second, 40 take 1.2,
// and 100 take 1.5.
float GapSeconds(int count)
{
    return count <= 20 ? 0.05F : count <= 40 ? 0.03F : 0.015F;
}

} // namespace

void ParticleFlight::Launch(Vec2 fromScreenPoint, engine::Attractor& to, int count, Ref<Entity> leftover) const
{
    Entity& source = entity().Spawn();
    source.Get<engine::Rect>().SetScreenPosition(fromScreenPoint);
    // Attached before the routine starts, so that the first particle already has somewhere to fly.
    to.Attach(source.Get<engine::InterfaceParticles>());
    auto& flight = source.Get<ParticleFlight>();
    flight.StartRoutine(flight.EmitParticlesOneByOne(count, leftover));
}

engine::Routine ParticleFlight::EmitParticlesOneByOne(int count, Ref<Entity> leftover)
{
    for (int emitted = 0; emitted < count; ++emitted) {
        entity().Get<engine::InterfaceParticles>().Emit();
        co_await engine::Seconds(GapSeconds(count));
    }
    co_await engine::Seconds(kLingerSeconds);
    entity().Destroy();
    if (leftover)
        leftover->Destroy();
}

} // namespace game
