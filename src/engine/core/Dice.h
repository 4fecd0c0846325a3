#pragma once

#include "engine/core/Random.h"
#include "engine/core/Subsystem.h"

namespace engine {

/// The running game's random source, seeded by the host: `Dice::Get().Range(0, 100)`.
class Dice : public Random, public Subsystem<Dice> {
public:
    using Random::Random;
};

} // namespace engine
