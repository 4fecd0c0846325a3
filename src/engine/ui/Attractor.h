#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class InterfaceParticles;

/// Pulls the particles of the systems attached to it to its element's pivot. It works while inactive too.
class Attractor final : public Component {
public:
    /// From a particle's birth to its arrival, however far it has to go.
    float flightSeconds = 0.9F;
    /// Once for each particle.
    Event<> OnArrived;

    void Attach(InterfaceParticles& particles);
};

} // namespace engine
