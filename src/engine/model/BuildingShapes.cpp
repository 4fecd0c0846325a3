/*
 * Builds walls, stairs and paving as meshes. Walls and paving both start from a rectangle centred
 * on x = 0 that rises from y = 0, and use Around to cut the holes out of it; each piece left
 * becomes a box or a quad. Stairs instead extrudes a single stepped outline.
 */
#include "engine/model/BuildingShapes.h"

#include "engine/model/Shapes.h"

#include <algorithm>

namespace engine::Shapes {
namespace {

bool HasArea(const Patch& patch)
{
    // Also rejects inverted patches, which Overlap returns for two that do not meet.
    return patch.max.x - patch.min.x > 1e-4F && patch.max.y - patch.min.y > 1e-4F;
}

Patch Overlap(const Patch& a, const Patch& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Patch StandingOnOrigin(Vec2 size)
{
    return {{-size.x / 2, 0}, {size.x / 2, size.y}};
}

} // namespace

std::vector<Patch> Around(Patch whole, const std::vector<Patch>& holes)
{
    std::vector<Patch> pieces{whole};
    for (const Patch& hole : holes) {
        std::vector<Patch> rest;
        for (const Patch& piece : pieces) {
            const Patch cut = Overlap(piece, hole);
            // The left and right strips keep the piece's full height, the other two span only the
            // cut. In a 10 by 10 piece, a hole from x 4 to 6 and y 0 to 5 leaves x 0 to 4, x 6 to
            // 10, and the part above the hole; the strip below it is empty and is erased at the
            // end.
            if (HasArea(cut))
                rest.insert(rest.end(), {{piece.min, {cut.min.x, piece.max.y}},
                                         {{cut.max.x, piece.min.y}, piece.max},
                                         {{cut.min.x, piece.min.y}, {cut.max.x, cut.min.y}},
                                         {{cut.min.x, cut.max.y}, {cut.max.x, piece.max.y}}});
            else
                rest.push_back(piece);
        }
        pieces = std::move(rest);
    }
    std::erase_if(pieces, [](const Patch& piece) { return !HasArea(piece); });
    return pieces;
}

Mesh Wall(Vec3 size, const std::vector<Patch>& holes)
{
    Mesh mesh;
    for (const Patch& piece : Around(StandingOnOrigin(size), holes))
        mesh.Append(RoundedBox(Vec3(piece.max - piece.min, size.z), 0),
                    Compose({(piece.min.x + piece.max.x) / 2, piece.min.y, 0}, Quat()));
    return mesh;
}

Mesh Stairs(Vec3 size, int steps)
{
    const Vec2 step = Vec2(size.z, size.y) / float(steps);
    // Starts at the back, then climbs from the front with two points a step: depth 4, height 2 and
    // 4 steps give (-2, 0), (-2, 0.5), (-1, 0.5), (-1, 1) and so on up to (1, 2).
    std::vector<Vec2> outline{{size.z / 2, size.y}, {size.z / 2, 0}};
    for (int i = 0; i < steps; ++i)
        for (const int rise : {i, i + 1})
            outline.emplace_back(step.x * float(i) - size.z / 2, step.y * float(rise));
    Mesh mesh;
    mesh.Append(Prism(outline, size.x), Compose(Vec3(0), AngleAxis(-90, kUp)));
    return mesh;
}

Mesh Pave(const Paving& paving, const std::function<Color(Int2)>& color)
{
    const Patch whole = StandingOnOrigin(paving.size);
    Mesh mesh;
    const auto add = [&](const Patch& patch, Color paint) {
        for (const auto& [min, max] : Around(Overlap(patch, whole), paving.holes))
            AddQuad(mesh, {min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}, paint);
    };
    for (int row = 0; float(row) * paving.cell.y < paving.size.y; ++row) {
        // A row shifts left by less than one cell, so it still covers the left edge, and add clips
        // the overhang. With a stagger of 0.5, odd rows start half a cell out.
        const float start = whole.min.x - glm::fract(float(row) * paving.stagger) * paving.cell.x;
        for (int column = 0; start + float(column) * paving.cell.x < whole.max.x; ++column) {
            const Vec2 min = Vec2(start, 0) + Vec2(column, row) * paving.cell;
            const Vec2 max = Vec2(start, 0) + Vec2(column + 1, row + 1) * paving.cell;
            const Vec2 inner = max - paving.seam;
            const Color paint = color({column, row});
            add({min, inner}, paint);
            add({{inner.x, min.y}, {max.x, inner.y}}, paint.Shaded(paving.seamShade));
            add({{min.x, inner.y}, max}, paint.Shaded(paving.seamShade));
        }
    }
    return mesh;
}

} // namespace engine::Shapes
