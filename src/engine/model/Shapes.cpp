/*
 * Builds meshes as rows of vertices that are joined into strips of triangles. Lathe, Tube, Sheet
 * and the others append a row and then call JoinRows, which takes the last two rows of the mesh,
 * so nothing else may be appended in between. A pole, a tip or a sharp corner is simply a row
 * whose points coincide, as AddTriangle drops what has no area. Corners of a triangle run
 * anticlockwise when seen from the side it faces. Normals are written with the vertices where the
 * shape gives them, and otherwise come from SmoothNormals at the end.
 */
#include "engine/model/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace engine::Shapes {
namespace {

/// The cosine of the sharpest bend that is still shaded as a curve.
constexpr float kCrease = 0.62F;

std::uint32_t NextIndex(const Mesh& mesh)
{
    return static_cast<std::uint32_t>(mesh.vertices.size());
}

/// Leaves out the triangles without area that poles and tips would give.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // The cross product is twice the area in length, and comparing its square saves a root. The
    // small limit also catches points that only rounding keeps apart.
    const Vec3 origin = mesh.vertices[a].position;
    const Vec3 face = glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
    if (glm::dot(face, face) > 1e-16F)
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Joins the last two rows of `columns` vertices.
void JoinRows(Mesh& mesh, std::uint32_t columns, bool wrap)
{
    // With rows going up and columns turning from x toward z, the triangles face outward;
    // reversing either order turns the mesh inside out.
    const std::uint32_t upper = NextIndex(mesh) - columns;
    const std::uint32_t lower = upper - columns;
    for (std::uint32_t column = 0; column < columns - (wrap ? 0 : 1); ++column) {
        // The remainder leads the last column back to the first when the row wraps. Without
        // wrapping the loop stops one column earlier: 4 columns give 3 quads, not 4.
        const std::uint32_t next = (column + 1) % columns;
        AddTriangle(mesh, lower + column, upper + column, upper + next);
        AddTriangle(mesh, lower + column, upper + next, lower + next);
    }
}

Vec2 OnCircle(float turns)
{
    return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

/// The normal on the right of the way from one point to the next.
Vec2 EdgeNormal(Vec2 from, Vec2 to)
{
    // That is the outside for an anticlockwise outline and for a profile that runs up. Two equal
    // points give a zero normal.
    return NormalizedOrZero(Vec2(to.y - from.y, from.x - to.x));
}

Vec2 Softened(Vec2 normal, Vec2 neighbour)
{
    // The limit lies at about 52 degrees: a bend of 45 is blended, one of 90 keeps its own normal.
    // A zero neighbour, as at the end of a profile, changes nothing.
    return glm::dot(normal, neighbour) > kCrease ? glm::normalize(normal + neighbour) : normal;
}

void MakeAnticlockwise(std::vector<Vec2>& outline)
{
    // The sum is twice the signed area, 2 for an anticlockwise unit square and -2 for a clockwise
    // one.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
}

} // namespace

void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color)
{
    const std::uint32_t first = NextIndex(mesh);
    // Taken from a, b and c alone, so d should lie in their plane. The quad is split from a to c.
    const Vec3 normal = NormalizedOrZero(glm::cross(NormalizedOrZero(b - a), NormalizedOrZero(c - b)));
    for (const Vec3& corner : {a, b, c, d})
        mesh.vertices.push_back({corner, normal, color});
    AddTriangle(mesh, first, first + 1, first + 2);
    AddTriangle(mesh, first, first + 2, first + 3);
}

Mesh RoundedBox(Vec3 size, float radius)
{
    // A larger radius would make `core` negative and push the corners past each other.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const int steps = radius < 0.11F ? 1 : radius < 0.3F ? 2 : 3;
    const auto columns = static_cast<std::uint32_t>(4 * (steps + 1));
    const Vec3 core = size / 2.0F - radius;

    // A ball cut into its eight corners, which are moved apart.
    Mesh mesh;
    // Both the lower and the upper half have a row at the equator; the strip between these two
    // forms the upright sides. With one step the rows lie at -90, 0, 0 and 90 degrees.
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const bool upper = row > steps;
        const Vec2 rise = OnCircle(float(row - (upper ? 1 : 0) - steps) / float(4 * steps));
        for (int corner = 0; corner < 4; ++corner)
            for (int step = 0; step <= steps; ++step) {
                // The last step of a corner has the same angle as the first of the next, so both
                // ends of a flat side share one normal and it is shaded flat.
                const Vec2 around = OnCircle(float(corner * steps + step) / float(4 * steps));
                const Vec3 normal(around.x * rise.x, rise.y, around.y * rise.x);
                const Vec3 side(corner % 3 == 0 ? 1 : -1, upper ? 1 : -1, corner < 2 ? 1 : -1);
                mesh.vertices.push_back({core * side + normal * radius + kUp * (size.y / 2), normal});
            }
        if (row > 0)
            JoinRows(mesh, columns, true);
    }
    // In the first and the last row each corner has shrunk to a single point, so one vertex per
    // quarter is enough to close floor and lid with two triangles each. The lid's order is
    // reversed to face up.
    const std::uint32_t quarter = columns / 4;
    const std::uint32_t top = NextIndex(mesh) - columns;
    for (std::uint32_t corner = quarter; corner < 3 * quarter; corner += quarter) {
        AddTriangle(mesh, 0, corner, corner + quarter);
        AddTriangle(mesh, top, top + corner + quarter, top + corner);
    }
    // Without a radius the vertices still carry the ball's normals, which would shade a sharp box
    // as if it were round.
    return radius > 0 ? mesh : Faceted(mesh);
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, Ribs ribs)
{
    // Each rib takes three sides, one pulled in and two at full radius, so 8 ribs make 24 sides
    // whatever was asked for.
    if (ribs.count > 0)
        sides = ribs.count * 3;
    Mesh mesh;
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        for (int side = 0; side < sides; ++side) {
            // Half a step round, so that a four-sided shape lies square to the axes.
            const Vec2 around = OnCircle((float(side) + 0.5F) / float(sides));
            const bool groove = ribs.count > 0 && side % 3 == 0;
            const float radius = point.x * (groove ? 1 - ribs.depth : 1);
            // A groove is darkened by up to a fifth on an upright wall and not at all where the
            // surface faces straight up or down.
            mesh.vertices.push_back({{around.x * radius, point.y, around.y * radius},
                                     {around.x * normal.x, normal.y, around.y * normal.x},
                                     Color().Shaded(groove ? 1 - 0.2F * std::abs(normal.x) : 1)});
        }
    };
    Vec2 before(0);
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 normal = EdgeNormal(profile[i], profile[i + 1]);
        const Vec2 after = i + 2 < profile.size() ? EdgeNormal(profile[i + 1], profile[i + 2]) : Vec2(0);
        // A sharp bend gets a second ring at the same height with the normal of the new edge. At a
        // gentle bend the ring of the edge before serves both. The zero in `before` makes the
        // first edge always add its ring.
        if (glm::dot(normal, before) <= kCrease)
            addRing(profile[i], normal);
        addRing(profile[i + 1], Softened(normal, after));
        JoinRows(mesh, static_cast<std::uint32_t>(sides), true);
        before = normal;
    }
    return mesh;
}

Mesh Ellipsoid(Vec3 radii, int sides)
{
    const int rings = std::max(3, sides / 2 + 1);
    Mesh ball;
    for (int ring = 0; ring <= rings; ++ring) {
        const Vec2 rise = OnCircle(float(ring) / float(2 * rings) - 0.25F);
        for (int side = 0; side < sides; ++side) {
            // Exactly zero at both poles, so that their points coincide and the triangles between
            // them are dropped.
            const Vec2 around = OnCircle(float(side) / float(sides)) * (ring % rings == 0 ? 0 : rise.x);
            const Vec3 point(around.x, rise.y, around.y);
            // A normal is divided by the radii where the point is multiplied: on a flattened ball
            // it leans more upright than the line from the centre.
            ball.vertices.push_back({point * radii, glm::normalize(point / radii)});
        }
        if (ring > 0)
            JoinRows(ball, static_cast<std::uint32_t>(sides), true);
    }
    return ball;
}

Mesh Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides)
{
    // Needs at least two points, as `last` is also the divisor of t below.
    const std::size_t last = path.size() - 1;
    const bool loop = glm::distance(path.front(), path.back()) < 1e-4F && last > 1;
    const auto columns = static_cast<std::uint32_t>(sides);
    Mesh mesh;
    Quat frame;
    Vec3 heading = kUp;
    for (std::size_t i = 0; i <= last; ++i) {
        // In a loop the last point repeats the first, so the neighbour before the start is the
        // last but one.
        const Vec3 before = path[i > 0 ? i - 1 : loop ? last - 1 : 0];
        const Vec3 after = path[i < last ? i + 1 : loop ? 1 : last];
        // Both directions are made unit length first, so a long span does not outweigh a short
        // one. At an open end one of them is zero and the other decides.
        const Vec3 tangent = NormalizedOrZero(NormalizedOrZero(path[i] - before) + NormalizedOrZero(after - path[i]));
        if (tangent != Vec3(0)) {
            // The frame is turned on from the one before instead of being built anew, so the rings
            // do not twist abruptly against each other. Where the path doubles back, the tangent
            // is zero and the last frame stays.
            frame = FromToRotation(heading, tangent) * frame;
            heading = tangent;
        }
        const float thickness = radius(float(i) / float(last));
        const auto addCap = [&](Vec3 normal) {
            // A whole row at one point, 0.4 of the thickness beyond the end, which closes the tube
            // with a blunt tip and can be joined like any other row.
            mesh.vertices.insert(mesh.vertices.end(), columns, {path[i] + normal * (thickness * 0.4F), normal});
        };
        if (i == 0 && !loop)
            addCap(-heading);
        for (int side = 0; side < sides; ++side) {
            const Vec2 around = OnCircle(float(side) / float(sides));
            const Vec3 normal = frame * Vec3(around.x, 0, around.y);
            mesh.vertices.push_back({path[i] + normal * thickness, normal});
        }
        // An open tube already has its cap as the first row here; a loop has to wait for its
        // second ring.
        if (NextIndex(mesh) > columns)
            JoinRows(mesh, columns, true);
        if (i == last && !loop) {
            addCap(heading);
            JoinRows(mesh, columns, true);
        }
    }
    return mesh;
}

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps, bool closed)
{
    const int count = static_cast<int>(points.size());
    if (count < 3)
        return points;
    // Closed indices wrap, with `count` added because i can be -1. Open ones stop at the ends, so
    // the curve leaves the first point straight toward the second.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < count - (closed ? 0 : 1); ++i) {
        // Tangents as long as the span, so that a short span beside a long one does not overshoot.
        const float reach = glm::distance(at(i), at(i + 1)) / 3;
        const Vec3 leave = at(i) + NormalizedOrZero(at(i + 1) - at(i - 1)) * reach;
        const Vec3 arrive = at(i + 1) - NormalizedOrZero(at(i + 2) - at(i)) * reach;
        // Stops short of the far point, which begins the next span. Four points at 3 steps give 12
        // points when closed; an open curve has 9 and its last point added below.
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            const float s = 1 - t;
            curve.push_back(s * s * s * at(i) + 3 * s * t * (s * leave + t * arrive) + t * t * t * at(i + 1));
        }
    }
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

Mesh Polygon(std::vector<Vec2> outline)
{
    MakeAnticlockwise(outline);
    Mesh mesh;
    for (const Vec2& point : outline)
        mesh.vertices.push_back({Vec3(point, 0), -kForward});

    // Clips one ear after another; a whole round without one means the outline crosses itself.
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t i = 0, misses = 0; left.size() > 2 && misses < left.size(); i %= left.size()) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()];
        const std::uint32_t b = left[i];
        const std::uint32_t c = left[(i + 1) % left.size()];
        const auto leftOf = [&](std::uint32_t from, std::uint32_t to, std::uint32_t point) {
            // The small tolerance lets a corner on a straight line count as an ear, so it is
            // clipped and its empty triangle dropped.
            return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= -1e-7F;
        };
        const auto inside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && leftOf(a, b, p) && leftOf(b, c, p) && leftOf(c, a, p);
        };
        if (leftOf(a, b, c) && std::ranges::none_of(left, inside)) {
            // The outline runs anticlockwise, so the order is reversed to face -z.
            AddTriangle(mesh, a, c, b);
            // `i` now points at the next corner without being advanced, and the loop's remainder
            // brings it back to 0 after the last.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return mesh;
}

Mesh Prism(std::vector<Vec2> outline, float depth)
{
    MakeAnticlockwise(outline);
    Mesh mesh;
    const Mesh cap = Polygon(outline);
    // The near cap keeps its direction, the far one is mirrored in z to face the other way.
    for (const float side : {1.0F, -1.0F})
        mesh.Append(cap, Compose({0, 0, -side * depth / 2}, Quat(), {1, 1, side}));

    const auto at = [&outline](std::size_t i) { return outline[i % outline.size()]; };
    // Starts at 1 so that at(i - 1) does not go below zero; at() wraps the indices past the end.
    for (std::size_t i = 1; i <= outline.size(); ++i) {
        const Vec2 normal = EdgeNormal(at(i), at(i + 1));
        const auto addEdge = [&](Vec2 point, Vec2 neighbour) {
            for (const float z : {-depth / 2, depth / 2})
                mesh.vertices.push_back({Vec3(point, z), Vec3(Softened(normal, neighbour), 0)});
        };
        // Each wall has its own four vertices, so a sharp corner keeps two normals while a gentle
        // one gets the same blend from both sides.
        addEdge(at(i), EdgeNormal(at(i - 1), at(i)));
        addEdge(at(i + 1), EdgeNormal(at(i + 1), at(i + 2)));
        JoinRows(mesh, 2, false);
    }
    return mesh;
}

Mesh Sheet(Int2 cells, const std::function<Vec3(float, float)>& point)
{
    // Both numbers of cells must be at least 1, as they divide u and v.
    Mesh mesh;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column)
            mesh.vertices.push_back({point(float(column) / float(cells.x), float(row) / float(cells.y))});
        if (row > 0)
            JoinRows(mesh, static_cast<std::uint32_t>(cells.x + 1), false);
    }
    mesh.SmoothNormals();
    return mesh;
}

Mesh Leaf(float length, float width, float bend, int segments)
{
    // The midrib is an arc of radius length / curl, so a straight leaf would divide by zero; below
    // one degree it bends by 0.02 radians instead. A leaf of length 1 bent by 90 degrees has its
    // tip 0.64 up and 0.64 toward -z.
    const float curl = std::abs(bend) < 1 ? 0.02F : glm::radians(bend);
    return Sheet({2, segments}, [&](float u, float v) {
        const float angle = curl * v;
        const Vec3 spine = Vec3(0, std::sin(angle), std::cos(angle) - 1) * (length / curl);
        // The power moves the widest place down to about 0.4 of the length. The width is zero at
        // both ends.
        const float across = (u - 0.5F) * width * std::max(0.0F, std::sin(kPi * std::pow(v, 0.75F)));
        // The last term shifts both edges by 0.35 of their distance from the midrib, which folds
        // the blade into a V.
        return spine + kRight * across + Vec3(0, std::sin(angle), std::cos(angle)) * (std::abs(across) * 0.35F);
    });
}

Mesh Pillow(Vec3 size)
{
    const Mesh upper = Sheet({6, 6}, [&](float u, float v) {
        // Cosines crowd the rows toward the rim, where the swell rises steepest.
        const float x = -std::cos(u * kPi);
        const float z = -std::cos(v * kPi);
        // 1 in the middle and 0 along the rim, where the two halves meet. Rounding could make the
        // product slightly negative, and pow would then give no number.
        const float swell = std::pow(std::max(0.0F, (1 - x * x) * (1 - z * z)), 0.36F);
        // Draws the corners in by 11 percent and leaves the middles of the sides where they are.
        const float rounded = 1 - 0.11F * std::pow(x * z, 4.0F);
        return Vec3(x * rounded, swell, z * rounded) * size / 2.0F;
    });
    Mesh mesh;
    for (const float side : {1.0F, -1.0F})
        mesh.Append(upper, Compose(kUp * (size.y / 2), Quat(), {1, side, 1}));
    return mesh;
}

Mesh Cloth(Vec3 size, int pleats, float tie)
{
    constexpr float kTieHeight = 1.0F / 3;
    // Four columns a pleat catch the wave at its crests, troughs and crossings. Untied cloth is
    // straight from hem to top and needs one row; with 9 rows one falls exactly at the tie.
    Mesh mesh = Sheet({pleats * 4, tie == 0 ? 1 : 9}, [&](float u, float v) {
        // 0 at the tie, 1 at the top and 0.2 at the hem. A full tie thus gathers all of the width
        // at the tie, 0.64 of it at the hem and none at the top.
        const float away = v > kTieHeight ? (v - kTieHeight) / (1 - kTieHeight) : 0.2F * (1 - v / kTieHeight);
        const float gathered = std::abs(tie) * (1 - away) * (1 - away);
        const float x = glm::mix(u - 0.5F, std::copysign(0.5F, tie), gathered);
        return Vec3(x, v, std::sin(u * float(pleats) * 2 * kPi) * (0.5F - 0.2F * v)) * size;
    });
    // From 1.01 on the folds toward -z down to 0.89 on those toward +z.
    Paint(mesh, [&](Vec3 point) { return Color().Shaded(0.95F - 0.12F * point.z / size.z); });
    return mesh;
}

Mesh Faceted(const Mesh& mesh)
{
    Mesh faceted;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array corners{&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                 &mesh.vertices[mesh.indices[i + 2]]};
        // A sharp box is a rounded one whose corners have shrunk to points, and those faces would only cost.
        const Vec3 face =
            glm::cross(corners[1]->position - corners[0]->position, corners[2]->position - corners[0]->position);
        if (glm::length(face) == 0)
            continue;
        for (const Vertex* corner : corners) {
            // The index has to be taken before its vertex is added. As no two triangles share a
            // vertex, SmoothNormals has nothing to blend across their edges.
            faceted.indices.push_back(NextIndex(faceted));
            faceted.vertices.push_back(*corner);
        }
    }
    faceted.SmoothNormals();
    return faceted;
}

void Paint(Mesh& mesh, const std::function<Color(Vec3)>& color)
{
    // Replaces any colour the vertices had, so shading meant to last has to be multiplied in
    // afterwards.
    for (Vertex& vertex : mesh.vertices)
        vertex.color = color(vertex.position);
}

} // namespace engine::Shapes
