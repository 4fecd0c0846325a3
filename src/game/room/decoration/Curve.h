#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace game {

/// A smooth line through points (x, y) in rising order of x, level at each of them and beyond both ends.
struct Curve {
    std::vector<engine::Vec2> keys;

    float Evaluate(float x) const;
};

} // namespace game
