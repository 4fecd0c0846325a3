#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Attractor;
}

namespace game {

/// On a hidden InterfaceParticles: the template of a stream of particles from one place on the screen to another.
class ParticleFlight final : public engine::Component {
public:
    /// Sends `count` particles, one by one, from a clone of this template, which then clears itself away; and with it
    /// `leftover`, if there is one.
    void Launch(Vec2 fromScreenPoint, engine::Attractor& to, int count, Ref<Entity> leftover = nullptr) const;

private:
    engine::Routine EmitParticlesOneByOne(int count, Ref<Entity> leftover);
};

} // namespace game
