#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Tags the blocks under `shapes`, a floor's building at height `ground`, that are its walls: those that stand on the
/// floor, rise well above a plant and run on for a while. A low one that closes off a corner counts; furniture does
/// not.
void MarkWalls(Entity& shapes, float ground);

/// Whether one of the room's walls stands in the straight line between the two points.
bool WallBetween(Vec3 from, Vec3 to);

} // namespace game
