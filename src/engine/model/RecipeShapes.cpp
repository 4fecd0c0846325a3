/*
 * Turns one line of a recipe into a coloured mesh. MakeShape looks the line's kind up in two
 * tables: a paving goes to Paved, which colours it cell by cell, and the other kinds go to a
 * builder that reads sizes and options from the line and hands them to Shapes. Finish then
 * multiplies the recipe's colour into that mesh and tapers it, before the facets and the centring
 * that a line may ask for. A size that is not above zero is thrown as a RecipeFault.
 */
#include "engine/model/RecipeShapes.h"

#include "engine/model/BuildingShapes.h"
#include "engine/model/RecipeLine.h"
#include "engine/model/Shapes.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {
namespace {

using Line = const RecipeLine&;
using Scope = const RecipeScope&;

/// The only argument, whose numbers must all be above zero.
Vec3 Size(Line line, std::size_t least, std::size_t most)
{
    const Vec3 size = line.Argument(0, least, most);
    if (line.arguments.size() > 1)
        throw RecipeFault('"' + line.arguments[1] + "\" is not a known colour or option");
    // Looks at all three components even for a shape that uses fewer, so it counts on Argument to
    // fill the rest with numbers above zero.
    if (std::min({size.x, size.y, size.z}) <= 0)
        throw RecipeFault("a size must be above zero");
    return size;
}

int Count(Line line, std::string_view option, float fallback, int least)
{
    // Cuts off the fraction: a cloth 2 wide asks for 4.4 pleats and gets 4. The lower limit also
    // holds for a number given in the recipe.
    return std::max(least, static_cast<int>(line.Number(option, fallback)));
}

/// Bigger things get more sides, so that all outlines look equally round. A coarse copy has fewer, but keeps a count
/// of eight or less as it is, as that is a shape of its own: a hexagonal pot stays hexagonal.
int Sides(Line line, float radius)
{
    constexpr int kFewestCoarseSides = 8;
    // A radius of 1 gives 11.5, rounded to 12 and doubled to 24 sides. The cap of 20 stops the
    // growth at 40 sides, from a radius of about 3.6.
    const int fine = Count(line, "sides", 2 * std::round(std::min(2.0F + 9.5F * std::sqrt(radius), 20.0F)), 3);
    if (fine <= kFewestCoarseSides || line.detail == Detail::Fine)
        return fine;
    // 24 sides become 12; 14 would become 7 and are held at 8.
    return std::max(kFewestCoarseSides, (fine + 1) / 2);
}

Mesh Moved(const Mesh& mesh, Vec3 offset, Quat rotation = Quat())
{
    Mesh moved;
    moved.Append(mesh, Compose(offset, rotation));
    return moved;
}

std::vector<Vec2> Outline(Line line, std::size_t first, bool closed)
{
    std::vector<Vec3> points = line.Points(first, 2, closed ? 3 : 2);
    // Each extra point of an open profile costs Lathe at least a whole ring of vertices, so it
    // gets two segments a span where a closed outline gets four.
    if (line.Has("smooth"))
        points = Shapes::Spline(points, closed ? 4 : 2, closed);
    return {points.begin(), points.end()};
}

Vec2 AtAngle(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

std::vector<Shapes::Patch> Holes(Line line)
{
    std::vector<Shapes::Patch> holes;
    // A hole is given by the middle of its lower edge, its width and its height: 1, 2, 4, 3 spans
    // -1 to 3 across and 2 to 5 up.
    for (const Vec4& hole : line.Each("hole", 4))
        holes.push_back({{hole.x - hole.z / 2, hole.y}, {hole.x + hole.z / 2, hole.y + hole.w}});
    return holes;
}

Mesh Turned(Line line, const std::vector<Vec2>& profile)
{
    Shapes::Ribs ribs;
    for (const Vec4& given : line.Each("ribs", 2))
        ribs = {static_cast<int>(given.x), given.y};
    // The widest point of the profile sets the number of sides. With ribs, Lathe puts its own
    // number in its place.
    return Shapes::Lathe(profile, Sides(line, std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x), ribs);
}

Mesh Box(Line line)
{
    const Vec3 size = Size(line, 3, 3);
    const float thinnest = std::min({size.x, size.y, size.z});
    // A box 0.2 thin is rounded by 0.05; from 0.24 on the radius stays at 0.06, and below 0.1 the
    // edges are sharp.
    const float round = line.Number("round", thinnest < 0.1F ? 0 : std::min(0.06F, thinnest / 4));
    return Shapes::RoundedBox(size, line.detail == Detail::Coarse ? 0 : round);
}

Mesh Slab(Line line)
{
    const Vec3 size = Size(line, 3, 3);
    // Staying just under half a side leaves a sliver of straight edge between two corners, so
    // their points do not coincide.
    const float radius = std::min({line.Number("round", 0.4F), size.x * 0.499F, size.z * 0.499F});
    const int steps = radius < 0.6F ? 4 : 8;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = glm::sign(AtAngle(45 + 90 * float(corner))) * (Vec2(size.x, size.z) / 2.0F - radius);
        for (int step = 0; step <= steps; ++step)
            outline.push_back(center + radius * AtAngle(90 * (float(corner) + float(step) / float(steps))));
    }
    // The prism is centred in z, so after the turn that makes its depth the height, half of that
    // height lifts it onto the ground.
    return Moved(Shapes::Prism(outline, size.y), kUp * (size.y / 2), AngleAxis(90, kRight));
}

Mesh Cylinder(Line line)
{
    const Vec2 size = Size(line, 2, 2);
    // Below half the height, so that the arcs at foot and top cannot overlap.
    const float edge = std::min({line.Number("round", 0), size.x * 0.99F, size.y * 0.49F});
    if (edge <= 0)
        return Turned(line, {{0, 0}, {size.x, 0}, size, {0, size.y}});
    std::vector<Vec2> profile{{0, 0}};
    for (const float angle : {-90.0F, -45.0F, 0.0F})
        profile.push_back(Vec2(size.x - edge, edge) + edge * AtAngle(angle));
    // The extra point at 85 degrees makes the last strip almost level. Lathe blends the rim's
    // normal with the lid's, and this way it leans about 1 degree from upright, not about 11.
    for (const float angle : {0.0F, 45.0F, 85.0F, 90.0F})
        profile.push_back(size - edge + edge * AtAngle(angle));
    profile.emplace_back(0, size.y);
    return Turned(line, profile);
}

Mesh Cone(Line line)
{
    const Vec2 size = Size(line, 2, 2);
    return Turned(line, {{0, 0}, {size.x, 0}, {0, size.y}});
}

Mesh Ball(Line line)
{
    const Vec3 radii = Size(line, 1, 3);
    return Moved(Shapes::Ellipsoid(radii, Sides(line, 0.8F * std::max({radii.x, radii.y, radii.z}))), kUp * radii.y);
}

Mesh Torus(Line line)
{
    const Vec2 radii = Size(line, 2, 2);
    const float arc = line.Number("arc", 360);
    // A quarter ring with 24 sides to the full circle gets 6 steps. At 360 the last point falls on
    // the first, which Shapes::Tube takes as a loop without caps.
    const int steps = std::max(3, static_cast<int>(float(Sides(line, radii.x)) * arc / 360));
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = radii.x * AtAngle(arc * float(step) / float(steps));
        path.emplace_back(point.x, radii.y, point.y);
    }
    return Shapes::Tube(
        path, [&](float) { return radii.y; }, radii.y < 0.1F ? 4 : 8);
}

Mesh Tube(Line line)
{
    const Vec2 radii = line.Argument(0, 1, 2);
    const std::vector<Vec3> points = line.Points(1, 3, 2);
    return Shapes::Tube(
        line.Has("sharp") ? points : Shapes::Spline(points, 3), [&](float t) { return glm::mix(radii.x, radii.y, t); },
        Sides(line, 0.5F * std::max(radii.x, radii.y)));
}

Mesh Disc(Line line)
{
    const Vec2 radii = Size(line, 1, 2);
    const int sides = Sides(line, 1.5F * std::max(radii.x, radii.y));
    const float arc = line.Number("arc", 360);
    std::vector<Vec2> outline;
    // A part of a circle needs one more point for its far end; on a full circle that point would
    // repeat the first. The part is closed by a straight chord, not through the centre.
    for (int side = 0; side < sides + (arc < 360 ? 1 : 0); ++side)
        outline.push_back(radii * AtAngle(arc * float(side) / float(sides)));
    return Shapes::Polygon(outline);
}

Mesh Rectangle(Line line)
{
    const Vec2 size = Size(line, 2, 2);
    return Shapes::Polygon({{-size.x / 2, 0}, {size.x / 2, 0}, {size.x / 2, size.y}, {-size.x / 2, size.y}});
}

Mesh Leaf(Line line)
{
    const Vec2 size = Size(line, 2, 2);
    return Shapes::Leaf(size.x, size.y, line.Number("bend", 50), size.x < 0.6F ? 3 : 5);
}

Mesh Cloth(Line line)
{
    const Vec3 size = Size(line, 3, 3);
    return Shapes::Cloth(size, Count(line, "pleats", size.x * 2.2F, 1), line.Number("tie", 0));
}

Mesh Stairs(Line line)
{
    const Vec3 size = Size(line, 3, 3);
    return Shapes::Stairs(size, Count(line, "steps", size.y / 0.75F, 1));
}

const std::map<std::string_view, Mesh (*)(Line)> kShapes{
    {"box", Box},
    {"slab", Slab},
    {"cyl", Cylinder},
    {"cone", Cone},
    {"ball", Ball},
    {"torus", Torus},
    {"tube", Tube},
    {"disc", Disc},
    {"rect", Rectangle},
    {"leaf", Leaf},
    {"cloth", Cloth},
    {"stairs", Stairs},
    {"lathe", [](Line line) { return Turned(line, Outline(line, 0, false)); }},
    {"prism", [](Line line) { return Shapes::Prism(Outline(line, 1, true), line.Argument(0, 1, 1).x); }},
    {"poly", [](Line line) { return Shapes::Polygon(Outline(line, 0, true)); }},
    {"pillow", [](Line line) { return Shapes::Pillow(Size(line, 3, 3)); }},
    {"wall", [](Line line) { return Shapes::Wall(Size(line, 3, 3), Holes(line)); }},
};

const std::map<std::string_view, Shapes::Paving> kPavings{
    {"planks", {.cell = {7, 1.1F}, .stagger = 0.382F, .seam = 0.05F, .seamShade = 0.88F}},
    {"tiles", {.cell = {2, 2}, .seam = 0.06F, .seamShade = 0.92F}},
    {"bricks", {.cell = {1.5F, 0.65F}, .stagger = 0.5F, .seam = 0.08F, .seamShade = 1.16F}},
};

Mesh Paved(Line line, Scope scope)
{
    Shapes::Paving paving = kPavings.at(line.kind);
    paving.size = Size(line, 2, 2);
    paving.holes = Holes(line);
    // At least two seams wide, so a cell is never smaller than the seams around it.
    for (const Vec4& cell : line.Each("cell", 2))
        paving.cell = glm::max(Vec2(cell), 2 * paving.seam);
    const bool upright = line.kind == "bricks";
    if (!upright)
        for (Shapes::Patch& hole : paving.holes) {
            // On a floor the hole's y is its middle, measured from the middle of the floor. In a
            // floor 6 deep, a hole 2 deep at y 0 moves from 0..2 to 2..4, and the final offset of
            // -3 brings it to -1..1.
            const Vec2 shift(0, (paving.size.y - (hole.max.y - hole.min.y)) / 2);
            hole = {hole.min + shift, hole.max + shift};
        }
    const float vary = line.Number("vary", line.kind == "tiles" ? 0.015F : 0.045F);
    // SetCopy changes the scope, so the cells work on a copy. It shares the Random of the
    // original, and both draw from one sequence.
    RecipeScope cellScope = scope;
    const Mesh mesh = Shapes::Pave(paving, [&](Int2 cell) {
        cellScope.SetCopy(cell.x, cell.y);
        const Color color = cellScope.ColorOf(line.color);
        return color.Shaded(1 + vary * scope.Spread());
    });
    return upright ? mesh : Moved(mesh, {0, 0, -paving.size.y / 2}, AngleAxis(90, kRight));
}

/// Colours the shape from its foot to its top, and narrows it likewise.
void Finish(Mesh& mesh, Line line, Scope scope)
{
    const std::size_t arrow = line.color.find('>');
    const Color foot = scope.ColorOf(line.color.substr(0, arrow));
    // Without a '>' the foot's colour is reused, not asked for again: a second draw of "a?b" could
    // differ and give a gradient.
    const Color top = arrow == std::string::npos ? foot : scope.ColorOf(line.color.substr(arrow + 1));
    // One draw for the whole shape, made even when `vary` is 0, so adding that option does not
    // shift later draws.
    const float shade = 1 + line.Number("vary", 0) * scope.Spread();
    const float taper = line.Number("taper", 1);
    const Bounds bounds = mesh.GetBounds();
    for (Vertex& vertex : mesh.vertices) {
        // The lower limit avoids a division by zero for a shape without height, which then takes
        // the foot's colour throughout.
        const float t = (vertex.position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-4F);
        // Multiplied, not replaced, to keep the shading that ribs and cloth folds already carry.
        vertex.color = vertex.color * Mix(foot, top, t).Shaded(shade);
        vertex.position *= Vec3(glm::mix(1.0F, taper, t), 1, glm::mix(1.0F, taper, t));
    }
}

} // namespace

// Lists the kinds whose builder looks at `detail`, by itself or through Sides. A builder that
// starts or stops doing so must be changed here too.
bool HasCoarserForm(const RecipeLine& line)
{
    static const std::set<std::string_view> kRound{"cyl", "cone", "ball", "torus", "tube", "disc", "lathe"};
    // A coarse box has sharp edges.
    return line.kind == "box" || kRound.contains(line.kind);
}

bool IsShapeKind(std::string_view kind)
{
    return kShapes.contains(kind) || kPavings.contains(kind);
}

Mesh MakeShape(Line line, Scope scope)
{
    if (line.color.empty())
        throw RecipeFault("the shape has no known colour");
    if (kPavings.contains(line.kind))
        return Paved(line, scope);
    Mesh mesh = kShapes.at(line.kind)(line);
    Finish(mesh, line, scope);
    // After Finish, so that the facets get their normals from the tapered positions.
    if (line.Has("flat"))
        mesh = Shapes::Faceted(mesh);
    return line.Has("mid") ? Moved(mesh, -kUp * mesh.GetBounds().Center().y) : mesh;
}

} // namespace engine
