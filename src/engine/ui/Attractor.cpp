#include "engine/ui/Attractor.h"

#include "engine/ui/InterfaceParticles.h"

namespace engine {

void Attractor::Attach(InterfaceParticles& particles)
{
    particles.attractor = this;
}

void Attractor::Detach(InterfaceParticles& particles)
{
    if (particles.attractor.Get() == this)
        particles.attractor = nullptr;
}

} // namespace engine
