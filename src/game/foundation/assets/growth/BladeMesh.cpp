/*
 * Builds a blade's mesh in two stages. MakeSheet lays a bare grid over the BladeSurface and
 * smooths its normals; AddPainted then copies it into the result, splitting vertices where colours
 * meet, which is why the smoothing has to come first. A blade with thickness gets a second, lower
 * face. Dots and marks follow as separate small polygons that float just above the surface.
 */
#include "game/foundation/assets/growth/BladeMesh.h"

#include "game/foundation/assets/growth/BladePaint.h"
#include "game/foundation/assets/growth/BladeSurface.h"

#include <array>
#include <cmath>

namespace game {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kSmallestArea = 1e-7F;
constexpr float kSpotLift = 0.014F;
constexpr float kBaseShade = 0.86F;
constexpr std::uint32_t kSpotCorners = 6;

/// The bare grid of one face, with shared vertices so that it is shaded smoothly.
struct Sheet {
    Mesh mesh;
    std::vector<Vec2> places; ///< Of each vertex.
    std::vector<Vec2> cells;  ///< Of each triangle.
};

Sheet MakeSheet(const BladeSurface& surface, float side)
{
    // A vertex's index is row * width + column, which the triangles below count on.
    const auto& rows = surface.Rows();
    const auto& columns = surface.Columns();
    const auto width = static_cast<std::uint32_t>(columns.size());
    Sheet sheet;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < width; ++column) {
            sheet.places.push_back(surface.Place(row, column));
            sheet.mesh.vertices.push_back({surface.Point(sheet.places.back(), side)});
        }
    }
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec2 cell) {
        const auto& v = sheet.mesh.vertices;
        // Drops triangles that have collapsed, as where the outline narrows to a point. Their cell
        // is dropped too, so that cells stays in step with every three indices.
        if (glm::length(glm::cross(v[b].position - v[a].position, v[c].position - v[a].position)) < kSmallestArea)
            return;
        // The lower face is wound the other way round, so that its normals point away from the
        // upper one.
        sheet.mesh.indices.insert(sheet.mesh.indices.end(), {a, side > 0 ? b : c, side > 0 ? c : b});
        sheet.cells.push_back(cell);
    };
    for (std::uint32_t row = 0; row + 1 < rows.size(); ++row) {
        // The strip between the two lips of a split is left out, and this is what opens the gap.
        if (rows[row].split < 0)
            continue;
        for (std::uint32_t column = 0; column + 1 < width; ++column) {
            // Taken from the grid lines before teeth and lips move the vertices, so crisp patterns
            // are judged by the plain grid.
            const Vec2 cell = Vec2(columns[column] + columns[column + 1], rows[row].along + rows[row + 1].along) / 2.0F;
            const std::uint32_t near = row * width + column;
            const std::uint32_t far = near + width;
            // The diagonals mirror about the midrib, or one half would shade unlike the other.
            addTriangle(near, far, cell.x > 0 ? far + 1 : near + 1, cell);
            addTriangle(cell.x > 0 ? near : far, far + 1, near + 1, cell);
        }
    }
    sheet.mesh.SmoothNormals();
    return sheet;
}

/// Copies the sheet, giving a vertex a twin wherever two colours meet on it.
void AddPainted(Mesh& mesh, const Sheet& sheet, const Blade& blade, Color ground, float seed)
{
    // For each vertex of the sheet, the indices of its copies in the output mesh, one for each
    // colour.
    std::vector<std::vector<std::uint32_t>> twins(sheet.places.size());
    for (std::size_t i = 0; i < sheet.mesh.indices.size(); ++i) {
        const std::uint32_t source = sheet.mesh.indices[i];
        const Vec2 place = sheet.places[source];
        engine::Vertex vertex = sheet.mesh.vertices[source];
        // Darkens the blade towards the base of the midrib: the factor is 0.86 at (0, 0), 0.944 at
        // (0, 0.5), and 1 from about 0.83 along the midrib or 0.56 along the edge.
        vertex.color = PaintAt(blade.paints, ground, place, sheet.cells[i / 3], seed)
                           .Shaded(glm::mix(kBaseShade, 1.0F, engine::Clamp01(place.y * 1.2F + std::abs(place.x) / 3)));
        auto& known = twins[source];
        // Exact comparison is enough, as equal inputs give equal colours. Twins keep the sheet's
        // normal, so a colour border does not show as a crease.
        auto twin = std::ranges::find(known, vertex.color, [&](auto index) { return mesh.vertices[index].color; });
        if (twin == known.end()) {
            twin = known.insert(twin, static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(vertex);
        }
        mesh.indices.push_back(*twin);
    }
}

// Lays a six-cornered fan with one normal. Its corners are points of the surface, so it follows
// the bend of the blade.
void AddSpot(Mesh& mesh, const BladeSurface& surface, Vec2 centre, Vec2 radii, Color color)
{
    constexpr float kStep = 0.02F;
    const Vec3 middle = surface.Point(centre);
    // The normal comes from two short steps, along and then across, in the order that makes it
    // point up from a flat blade. Dividing by the squared step undoes the smallness of the
    // product.
    const Vec3 normal = engine::NormalizedOrZero(
        glm::cross(surface.Point(centre + Vec2(0, kStep)) - middle, surface.Point(centre + Vec2(kStep, 0)) - middle) /
        (kStep * kStep));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < kSpotCorners; ++i) {
        const float angle = 2 * engine::kPi * static_cast<float>(i) / kSpotCorners;
        const Vec3 point = surface.Point(centre + radii * Vec2(std::sin(angle), std::cos(angle)));
        // Lifted off the blade, or the two surfaces would fight for the same depth.
        mesh.vertices.push_back({point + normal * kSpotLift, normal, color});
        if (i >= 2)
            mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
}

/// Dots are small and scattered; marks are broad and stand in pairs along the midrib.
void AddSpots(Mesh& mesh, const BladeSurface& surface, const Paint& paint, float aspect, engine::Random& random)
{
    for (int i = 0; i < static_cast<int>(paint.amount); ++i) {
        // With an amount of 4 the rows lie at 0.28, 0.44, 0.60 and 0.76, clear of the base and the
        // tip.
        const float along = glm::mix(0.2F, 0.84F, (static_cast<float>(i) + 0.5F) / paint.amount);
        if (paint.pattern == Pattern::Marks) {
            // Each mark reaches from 0.15 to 0.69 across, which leaves the midrib bare. Its length
            // is 0.5 / amount against a row distance of 0.64 / amount, so rows do not touch.
            for (const float across : {-0.42F, 0.42F})
                AddSpot(mesh, surface, {across, along}, {0.27F, 0.25F / paint.amount}, paint.color);
        } else {
            // Four dots in turn stand at 0.3, -0.3, 0.66 and -0.66, each shifted by up to 0.1.
            const float across = (i % 2 == 0 ? 1.0F : -1.0F) * (i % 4 < 2 ? 0.3F : 0.66F) + random.Range(-0.1F, 0.1F);
            const float radius = random.Range(0.09F, 0.15F);
            AddSpot(mesh, surface, {across, along}, {radius, radius * aspect}, paint.color);
        }
    }
}

} // namespace

Mesh MakeBladeMesh(const Blade& blade, float length, Color ground, engine::Random& random)
{
    // The mood, the seed and the dots draw from one random stream in this order; an added or moved
    // draw changes the look of blades.
    const BladeSurface surface(blade, length, random.Range(-1.0F, 1.0F));
    const float seed = random.Range(0.0F, 100.0F);
    Mesh mesh;
    // Both faces take the same seed, so their mottling agrees.
    AddPainted(mesh, MakeSheet(surface, 1), blade, ground, seed);
    if (blade.thickness > 0)
        AddPainted(mesh, MakeSheet(surface, -1), blade, ground, seed);
    // The aspect turns a radius across, measured in half widths, into one along, measured in
    // lengths, so that dots come out nearly round on long and short blades alike.
    for (const Paint& paint : blade.paints)
        if (paint.pattern == Pattern::Dots || paint.pattern == Pattern::Marks)
            AddSpots(mesh, surface, paint, 0.4F * blade.width / length, random);
    return mesh;
}

} // namespace game
