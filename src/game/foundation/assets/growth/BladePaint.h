#pragma once

#include "game/foundation/assets/growth/Organ.h"

#include <vector>

namespace game {

/// The lines across the blade (values of `along`) on which the crisp patterns change colour.
std::vector<float> PatternRows(const std::vector<Paint>& paints);
/// The same for lines down the blade, as distances from the midrib.
std::vector<float> PatternColumns(const std::vector<Paint>& paints);

/// The colour at `corner` of the grid cell around `cell`: soft patterns go by the corner, crisp ones by the cell.
/// Dots and marks are not included, as they lie on top of the blade. `seed` tells one leaf's mottling from another's.
engine::Color PaintAt(const std::vector<Paint>& paints, engine::Color ground, engine::Vec2 corner, engine::Vec2 cell,
                      float seed);

} // namespace game
