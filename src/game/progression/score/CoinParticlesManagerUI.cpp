/*
 * Sends coins flying from the progress bar to an attractor and passes each arrival on as
 * OnCoinHitCounter.
 */
#include "game/progression/score/CoinParticlesManagerUI.h"

#include "engine/ui/Attractor.h"
#include "engine/ui/Rect.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/progression/score/ParticleFlight.h"

namespace game {

void CoinParticlesManagerUI::SpawnCoinsAtProgressBar(int amount) const
{
    // An amount of 3 makes three launches, each also given the 3; zero launches nothing.
    for (int flight = 0; flight < amount; ++flight)
        coinParticleSystemTemplate->Launch(coinAtProgressBar->ScreenCenter(), *coinAttractor, amount);
}

void CoinParticlesManagerUI::OnStart()
{
    NewScoreUI::Instance->OnMaxScoreReached.Subscribe(this, [this](bool coinInfoActive) {
        // The score event's flag decides whether a full bar sends a coin.
        if (coinInfoActive)
            SpawnCoinsAtProgressBar(1);
    });
    coinAttractor->OnArrived.Subscribe(this, [this] { OnCoinHitCounter.Raise(); });
}

} // namespace game
