/*
 * Prepares the particles that fly to the score bar and the coin counter, and the bursts behind
 * buttons. Each kind of flight has a hidden template, which goes to one of two managers together
 * with the attractors to aim at. The score bar and the counter must be finished first, because
 * their attractors and the bar's coin icon are looked up here.
 */
#include "engine/ui/Attractor.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Rect.h"
#include "game/progression/score/CoinCounterUI.h"
#include "game/progression/score/CoinParticlesManagerUI.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/progression/score/ParticleFlight.h"
#include "game/progression/score/ParticlesManagerUI.h"
#include "game/scenes/interface/HudParts.h"

namespace game {

engine::Widget AddBurst(engine::Widget button, const char* icon)
{
    const engine::Widget source = button.AddParticles(icon, 40);
    auto& particles = source.Get<engine::InterfaceParticles>();
    particles.burstSpeed = 1000;
    particles.lifeSeconds = 1.3F;
    return source;
}

void BuildFlights(engine::Widget canvas, NewScoreUI& scoreBar, CoinCounterUI& coinCounter)
{
    const engine::Widget sky = canvas.AddGroup("Flights").Fill();
    // First among the canvas's children, so that the windows on the same canvas come after the
    // flights and lie over them.
    sky.entity().SetSiblingIndex(0);
    const auto addFlight = [sky](const char* icon, float size) -> ParticleFlight& {
        return sky.AddParticles(icon, size).Hidden().Add<ParticleFlight>();
    };

    auto& points = sky.Add<ParticlesManagerUI>();
    points.greenParticleSystemTemplate = addFlight("orb_green", 40);
    points.redParticleSystemTemplate = addFlight("orb_red", 40);
    points.scoreAttractor = scoreBar.entity().FindInChildren<engine::Attractor>();
    // This target belongs to no piece of the HUD, so it gets an invisible group of its own.
    points.plantAttractor = sky.AddGroup("PlantAttractor").Hidden().Add<engine::Attractor>();

    auto& coins = sky.Add<CoinParticlesManagerUI>();
    coins.coinParticleSystemTemplate = addFlight("coin", 56);
    coins.coinAttractor = coinCounter.entity().FindInChildren<engine::Attractor>();
    coins.coinAtProgressBar = scoreBar.coinInfo->Get<engine::Rect>();
}

} // namespace game
