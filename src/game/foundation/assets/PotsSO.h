#pragma once

#include "game/foundation/assets/ModelTemplate.h"

#include <vector>

namespace game {

/// The pots for each footprint. Saves hold positions in these lists. Each pot has a part "anchor" at the soil.
struct PotsSO {
    std::vector<ModelTemplate> pots2x2;
    std::vector<ModelTemplate> pots3x3;
    std::vector<ModelTemplate> pots4x4;
    std::vector<ModelTemplate> potsOnwall2x2;
};

} // namespace game
