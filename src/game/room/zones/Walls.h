#pragma once

#include "engine/physics/Solid.h"
#include "game/foundation/EngineNames.h"

#include <vector>

namespace game {

/// Tags the blocks under `shapes`, a floor's building at height `ground`, that are its walls: those that stand on the
/// floor, rise well above a plant and run on for a while. A low one that closes off a corner counts; furniture does
/// not.
void MarkWalls(Entity& shapes, float ground);

/// Whether one of the room's walls stands in the straight line between the two points.
bool WallBetween(Vec3 from, Vec3 to);
/// The walls that may stand between the solid's centre and a point within it, each as its matrix from the world to the
/// cube between -1 and 1. They are lowered by the height at which WallBetween draws its line, so that a line drawn
/// between the two points themselves meets them just as WallBetween's meets the walls.
std::vector<engine::Mat4> WallsWithin(engine::Solid reach);

} // namespace game
