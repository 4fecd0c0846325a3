#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Whether a mesh shows the backs of its triangles, as a leaf does.
enum class Sides { Front, Both };

/// The mesh as a glance at it shows it, when it is only some pixels across: its box is cut into `cellsAcross` cubes
/// along its longest side, and the vertices in one cube become one, with their mean place, normal and colour, each
/// weighed by the area round it. Where only fronts are shown, vertices that face apart, such as those of the inside and
/// the outside of a thin wall, stay apart. Triangles that shrink to a line or a point, or would turn their other side
/// to the camera, go; the others keep their order.
Mesh Glance(const Mesh& mesh, int cellsAcross, Sides sides);

} // namespace engine
