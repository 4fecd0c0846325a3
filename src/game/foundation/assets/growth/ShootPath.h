#pragma once

#include "engine/core/Random.h"
#include "game/foundation/assets/growth/Organ.h"
#include "game/foundation/assets/growth/Sprout.h"

#include <vector>

namespace game {

/// The line along which a shoot grows from its sprout: bent, pulled by gravity, wandering and coiled.
class ShootPath {
public:
    ShootPath(const Shoot& shoot, float length, const Sprout& start, engine::Random& random);

    /// `along` runs from 0 at the foot to 1 at the tip.
    Sprout At(float along) const;

private:
    void Coil(engine::Vec3 coil);

    std::vector<Sprout> joints;
};

} // namespace game
