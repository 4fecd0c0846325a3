#pragma once

#include "engine/model/Model.h"

#include <cstdint>

namespace game {

struct Organ;

/// Grows `root` and all that it bears straight up from the origin, which is the soil. The same seed gives the same
/// plant.
engine::Model GrowPlant(const Organ& root, std::uint64_t seed);

} // namespace game
