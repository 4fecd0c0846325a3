/*
 * Links a particle system to this attractor, replacing the one it had.
 */
#include "engine/ui/Attractor.h"

#include "engine/ui/InterfaceParticles.h"

namespace engine {

void Attractor::Attach(InterfaceParticles& particles)
{
    particles.attractor = this;
}

} // namespace engine
