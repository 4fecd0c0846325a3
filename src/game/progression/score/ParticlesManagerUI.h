#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Attractor;
}

namespace game {

class ParticleFlight;

/// Shows what a drop did to the plants' scores, a particle to a point: red ones fly from the bar to the plants that
/// lost, then green ones from the plants that gained to the bar. Creative rooms have none.
class ParticlesManagerUI final : public engine::Component {
public:
    static inline Ref<ParticlesManagerUI> Instance;

    Ref<ParticleFlight> greenParticleSystemTemplate;
    Ref<ParticleFlight> redParticleSystemTemplate;
    Ref<engine::Attractor> scoreAttractor;
    /// The hidden template of an attractor on a plant.
    Ref<engine::Attractor> plantAttractor;

    /// A wave begins.
    Event<> OnParticlesSpawned;
    /// Its red flights have left the bar.
    Event<> OnParticlesSpawnAtTarget;
    /// A green particle has reached the bar.
    Event<> OnParticleHitTarget;

    /// A plant has gained, or lost, so many points. Report it in the frame in which the carry ends.
    void SpawnParticlesAtPlant(Entity& plant, int particlesAmount)
    {
        particlesAtPlant.push_back({plant, particlesAmount});
    }
    void SpawnParticlesAtTarget(Entity& plant, int particlesAmount)
    {
        particlesAtTarget.push_back({plant, particlesAmount});
    }
    /// Starts a wave of what this frame reports, before this call or after it.
    void SpawnParticles() { StartRoutine(SpawnParticlesWithDelays()); }

private:
    struct Change {
        Ref<Entity> plant;
        int points;
    };

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    engine::Routine SpawnParticlesWithDelays();
    void SendRed(const Change& loss) const;

    std::vector<Change> particlesAtPlant;
    std::vector<Change> particlesAtTarget;
};

} // namespace game
