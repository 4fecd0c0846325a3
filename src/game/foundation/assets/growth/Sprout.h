#pragma once

#include "engine/core/Math.h"

namespace game {

/// Where and how one copy of an organ grows, in the plant's space.
struct Sprout {
    engine::Vec3 position{0};
    engine::Quat rotation;
    float scale = 1;
    float youth = 0; ///< 0 for the first copy on its bearer, 1 for the last.

    engine::Vec3 Heading() const { return rotation * engine::kForward; }
    engine::Vec3 ToPlant(engine::Vec3 local) const { return position + rotation * (local * scale); }
};

} // namespace game
