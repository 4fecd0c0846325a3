#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <vector>

/// Mesh builders. Every mesh is white and has its normals; solids stand on the origin unless they say otherwise.
namespace engine::Shapes {

/// A box whose edges are rounded by `radius`; 0 leaves them sharp.
Mesh RoundedBox(Vec3 size, float radius);

/// Flutes round a lathed shape: `count` grooves, each `depth` of the radius deep.
struct Ribs {
    int count = 0;
    float depth = 0;
};
/// Turns a profile of (radius, height) points about the y axis. The profile runs up the outside; sharp bends stay
/// sharp.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, Ribs ribs = {});
/// Centred on the origin.
Mesh Ellipsoid(Vec3 radii, int sides);
/// A closed tube through the points of `path` (two or more), whose radius is `radius(t)` with t from 0 to 1.
Mesh Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides);
/// A smooth curve through `points`, with `steps` segments between each two.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps, bool closed = false);
/// An outline in the xy plane (either way round, not crossing itself), `depth` thick and centred in z.
Mesh Prism(std::vector<Vec2> outline, float depth);
/// A flat outline in the xy plane that faces -z.
Mesh Polygon(std::vector<Vec2> outline);

/// A smooth sheet of `cells` quads over `point(u, v)`, u and v from 0 to 1. It faces cross(along v, along u).
Mesh Sheet(Int2 cells, const std::function<Vec3(float, float)>& point);
/// A pointed blade that grows up from the origin and curls `bend` degrees toward -z. Draw it two-sided.
Mesh Leaf(float length, float width, float bend, int segments = 5);
/// A plump cushion lying flat, with soft corners.
Mesh Pillow(Vec3 size);
/// Hanging cloth with `pleats` folds, `size.z` deep. A `tie` from -1 to 1 gathers it to that side. Draw it two-sided.
Mesh Cloth(Vec3 size, int pleats, float tie);

/// Adds a flat four-cornered face, which faces cross(b - a, c - a).
void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {});
/// Gives each triangle its own normal, and drops those without an area.
Mesh Faceted(const Mesh& mesh);
/// Colours each vertex by its position.
void Paint(Mesh& mesh, const std::function<Color(Vec3)>& color);

} // namespace engine::Shapes
