/*
 * Collects the score changes of one drop and plays them as a single wave of particles. Reports
 * gather in two lists until the routine started by SpawnParticles wakes and takes them; red
 * flights leave first, green ones follow. The events raised on the way let other parts of the
 * interface keep time with the wave.
 */
#include "game/progression/score/ParticlesManagerUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Attractor.h"
#include "engine/ui/Rect.h"
#include "game/progression/score/ParticleFlight.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

#include <utility>

namespace game {
namespace {

constexpr float kReportSeconds = 0.01F;
constexpr float kRedLeadSeconds = 1;
constexpr float kAttractorLift = 10;

Vec2 ScreenPointOf(const Entity& plant)
{
    return engine::Camera::Main->WorldToScreen(plant.Position());
}

} // namespace

void ParticlesManagerUI::OnStart()
{
    MovementSystem::Instance->OnStopMovingPlant.Subscribe(this, &ParticlesManagerUI::SpawnParticles);
    MovementSystem::Instance->OnStopMovingLamp_Humidifier.Subscribe(this, &ParticlesManagerUI::SpawnParticles);
    // Losses are passed on as positive counts, so a change of -3 sends three red particles; a
    // change of 0 sends none.
    PlantsOnSceneCollection::Instance->OnPlantScoreSettled.Subscribe(this, [this](Plant& plant, int change) {
        if (change > 0)
            SpawnParticlesAtPlant(plant.entity(), change);
        else if (change < 0)
            SpawnParticlesAtTarget(plant.entity(), -change);
    });
    scoreAttractor->OnArrived.Subscribe(this, [this] { OnParticleHitTarget.Raise(); });
}

engine::Routine ParticlesManagerUI::SpawnParticlesWithDelays()
{
    // This short wait lets reports made later in the frame join the wave.
    co_await engine::Seconds(kReportSeconds);
    // Taking the lists empties them, so if two waves were started together the second finds
    // nothing and raises no event.
    const std::vector<Change> gains = std::exchange(particlesAtPlant, {});
    const std::vector<Change> losses = std::exchange(particlesAtTarget, {});
    if (!gains.empty() || !losses.empty())
        OnParticlesSpawned.Raise();

    if (!losses.empty()) {
        // A plant may be gone by the time its turn comes, hence the test here and again after the
        // red lead.
        for (const Change& loss : losses)
            if (loss.plant)
                SendRed(loss);
        OnParticlesSpawnAtTarget.Raise();
        co_await engine::Seconds(kRedLeadSeconds);
    }
    for (const Change& gain : gains)
        if (gain.plant)
            greenParticleSystemTemplate->Launch(ScreenPointOf(*gain.plant), *scoreAttractor, gain.points);
}

void ParticlesManagerUI::SendRed(const Change& loss) const
{
    // The flight needs something to fly to, so an attractor is cloned over the plant. It goes
    // along as the leftover, and the flight destroys it when it ends.
    Entity& target = plantAttractor->entity().Spawn();
    target.Get<engine::Rect>().SetScreenPosition(ScreenPointOf(*loss.plant) + Vec2(0, kAttractorLift));
    redParticleSystemTemplate->Launch(scoreAttractor->entity().Get<engine::Rect>().ScreenPosition(),
                                      target.Get<engine::Attractor>(), loss.points, target);
}

} // namespace game
