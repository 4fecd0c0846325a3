#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Attractor;
class Rect;
} // namespace engine

namespace game {

class ParticleFlight;

/// Flies the coin that a threshold pays from the score bar to the coin counter.
class CoinParticlesManagerUI final : public engine::Component {
public:
    static inline Ref<CoinParticlesManagerUI> Instance;

    Ref<ParticleFlight> coinParticleSystemTemplate;
    Ref<engine::Attractor> coinAttractor;
    Ref<engine::Rect> coinAtProgressBar;

    Event<> OnCoinHitCounter;

    /// So many flights of so many coins each.
    void SpawnCoinsAtProgressBar(int amount) const;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

} // namespace game
