#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <vector>

namespace engine::Shapes {

/// An upright rectangle: a window or door in a wall, or a piece of the wall itself.
struct Patch {
    Vec2 min;
    Vec2 max;
};

/// What is left of `whole` around the holes, in rectangles.
std::vector<Patch> Around(Patch whole, const std::vector<Patch>& holes);
/// A wall along x that stands on the origin.
Mesh Wall(Vec3 size, const std::vector<Patch>& holes);
/// Solid steps that climb toward +z.
Mesh Stairs(Vec3 size, int steps);

/// A flat face of planks, tiles or bricks.
struct Paving {
    Vec2 size;
    Vec2 cell;
    float stagger = 0; ///< How far each row is shifted from the last, in cells.
    float seam = 0;    ///< The width of the joints.
    float seamShade = 1;
    std::vector<Patch> holes;
};
/// Stands on the origin and faces -z. `color` is asked once for each cell, by column and row.
Mesh Pave(const Paving& paving, const std::function<Color(Int2)>& color);

} // namespace engine::Shapes
