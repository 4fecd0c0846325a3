/*
 * Starts every particle system that the search through its entity's children finds.
 */
#include "game/room/plants/InstallationEffect.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

void InstallationEffect::TurnOnStandByEffect()
{
    for (auto* particles : entity().FindAllInChildren<engine::ParticleSystem>())
        particles->Play();
}

} // namespace game
