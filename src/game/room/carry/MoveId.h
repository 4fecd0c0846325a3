#pragma once

#include "game/foundation/EngineNames.h"

#include <string>

namespace game {

/// The key under which the save knows a thing at this position: the three coordinates, run together.
std::string MoveIdAt(Vec3 position);

} // namespace game
