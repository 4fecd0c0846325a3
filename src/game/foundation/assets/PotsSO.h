#pragma once

#include "game/foundation/assets/ModelTemplate.h"
#include "game/foundation/assets/PlantSize.h"

#include <vector>

namespace game {

/// The pots for each footprint. Saves hold positions in these lists. Each pot has a part "anchor" at the soil.
struct PotsSO {
    std::vector<ModelTemplate> pots2x2;
    std::vector<ModelTemplate> pots3x3;
    std::vector<ModelTemplate> pots4x4;
    std::vector<ModelTemplate> potsOnwall2x2;

    const std::vector<ModelTemplate>& FloorPots(PlantSize size) const
    {
        return size == PlantSize::Big ? pots4x4 : size == PlantSize::Middle ? pots3x3 : pots2x2;
    }
};

} // namespace game
