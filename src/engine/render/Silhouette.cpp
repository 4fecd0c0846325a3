/*
 * Draws an entity's meshes, or a box, into a coarse grid of square cells on the screen, and tells
 * how many pixels of an area they cover. Both ways of making a silhouette project corners through
 * a Lens and give them, with lists of indices, to Marked. That marks the covered cells within the
 * shape's bounding rectangle and adds them up into a table of running sums. Covered then needs
 * just four entries of the table, however large the area is.
 */
#include "engine/render/Silhouette.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace engine {

namespace {

/// A corner of a triangle on the screen, or none where it lies behind the lens.
struct Projected {
    // Zero when not seen, so it must not be used without checking `seen`.
    Vec2 pixel;
    bool seen;
};

// Twice the signed area of the triangle (a, b, point): the sign tells on which side of the line
// the point lies, and 0 is on it.
float Edge(Vec2 a, Vec2 b, Vec2 point)
{
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

// Accepts either winding, because a triangle covers the screen whichever way it faces. Points on
// an edge count as inside.
bool Inside(Vec2 a, Vec2 b, Vec2 c, Vec2 point)
{
    const float ab = Edge(a, b, point);
    const float bc = Edge(b, c, point);
    const float ca = Edge(c, a, point);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

} // namespace

namespace {

/// From the world to the screen, as the lens sees it.
struct Lens {
    // Moves the camera to the origin first, then undoes its rotation; the conjugate of a unit
    // quaternion is its inverse.
    explicit Lens(const View& view)
        : toLens(glm::mat4_cast(glm::conjugate(view.rotation)) * glm::translate(Mat4(1), -view.position)),
          focal(view.FocalLength()),
          middle(Vec2(view.size) / 2.0F)
    {
    }

    /// `matrix` takes the point into the world.
    Projected operator()(const Mat4& matrix, Vec3 point) const
    {
        // In the lens's own space the picture is the plane z = 1 seen from the origin.
        const Vec3 local = TransformPoint(toLens * matrix, point);
        // Also keeps the division below away from depths at or behind the lens.
        const bool seen = local.z > View::kNearPlane;
        return {seen ? middle + Vec2(local) * focal / local.z : Vec2(0), seen};
    }

    Mat4 toLens;
    float focal;
    Vec2 middle;
};

/// Triangles, each three indices into the corners from `first` on.
struct Drawn {
    // Borrowed, so the list has to outlive the call to Marked.
    const std::vector<std::uint32_t>* indices;
    std::size_t first;
};

} // namespace

/// Marks the squares that the triangles cover.
struct SilhouetteMaker {
    static Silhouette Marked(std::span<const Projected> corners, std::span<const Drawn> drawn, Int2 viewSize);
};

Silhouette Silhouette::Of(const Entity& root, const View& view)
{
    const Lens lens(view);
    std::vector<Drawn> drawn;
    std::vector<Projected> corners;
    for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        // A batched renderer is switched off but its mesh is still seen, so it counts; an
        // outlined-only one is never drawn itself.
        if (!(renderer->IsEnabled() || renderer->batched) || renderer->outlinedOnly)
            continue;
        // The coarse mesh has the same outline with fewer triangles, and this is a coarse picture.
        const Mesh* mesh = renderer->coarseMesh ? renderer->coarseMesh.get() : renderer->mesh.get();
        if (!mesh || mesh->indices.empty())
            continue;
        // Must come before the mesh's corners are added, as the current count is where they will
        // start.
        drawn.push_back({&mesh->indices, corners.size()});
        const Mat4 matrix = renderer->entity().Matrix();
        for (const Vertex& vertex : mesh->vertices)
            corners.push_back(lens(matrix, vertex.position));
    }
    return SilhouetteMaker::Marked(corners, drawn, view.size);
}

Silhouette Silhouette::OfBox(const Bounds& box, const View& view)
{
    // Two triangles to each face.
    static const std::vector<std::uint32_t> kFaces{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                                   2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};
    const Lens lens(view);
    std::vector<Projected> corners;
    // Bits 0, 1 and 2 of the number pick the larger x, y and z: corner 5 is max x, min y, max z.
    // The face indices rely on this numbering.
    for (int corner = 0; corner < 8; ++corner)
        corners.push_back(lens(Mat4(1), {corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                         corner & 4 ? box.max.z : box.min.z}));
    const Drawn faces{&kFaces, 0};
    return SilhouetteMaker::Marked(corners, {&faces, 1}, view.size);
}

Silhouette SilhouetteMaker::Marked(std::span<const Projected> corners, std::span<const Drawn> drawn, Int2 viewSize)
{
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Projected& corner : corners)
        if (corner.seen) {
            low = glm::min(low, corner.pixel);
            high = glm::max(high, corner.pixel);
        }
    Silhouette shape;
    // Rounded up, so that a partial cell at the right or bottom edge still counts.
    const Int2 screenCells = (viewSize + Silhouette::kCell - 1) / Silhouette::kCell;
    // With no corner seen, the limits keep their starting values, low above high.
    if (low.x > high.x)
        return shape;
    const Int2 first = glm::clamp(Int2(glm::floor(low / float(Silhouette::kCell))), Int2(0), screenCells);
    // One past the last cell. A shape wholly off the screen has both ends clamped to the same
    // edge, which leaves a size of zero.
    const Int2 last = glm::clamp(Int2(glm::floor(high / float(Silhouette::kCell))) + 1, Int2(0), screenCells);
    shape.origin = first;
    shape.size = glm::max(last - first, Int2(0));
    if (shape.size.x == 0 || shape.size.y == 0)
        return shape;

    std::vector<std::uint8_t> marked(std::size_t(shape.size.x) * std::size_t(shape.size.y), 0);
    // Ignores cells outside the rectangle, which corners beyond the screen's edge fall into.
    const auto mark = [&](Int2 cell) {
        const Int2 at = cell - shape.origin;
        if (at.x >= 0 && at.y >= 0 && at.x < shape.size.x && at.y < shape.size.y)
            marked[std::size_t(at.y) * std::size_t(shape.size.x) + std::size_t(at.x)] = 1;
    };
    const auto cellOf = [](Vec2 pixel) { return Int2(glm::floor(pixel / float(Silhouette::kCell))); };
    for (const Drawn& piece : drawn) {
        const std::vector<std::uint32_t>& indices = *piece.indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Projected& a = corners[piece.first + indices[i]];
            const Projected& b = corners[piece.first + indices[i + 1]];
            const Projected& c = corners[piece.first + indices[i + 2]];
            // A triangle with any corner unseen is left out whole, not clipped.
            if (!a.seen || !b.seen || !c.seen)
                continue;
            // A sliver narrower than a square may pass between their middles: its corners mark theirs.
            for (const Projected* corner : {&a, &b, &c})
                mark(cellOf(corner->pixel));
            // Limits the scan to the triangle's own cells within the rectangle, so that a huge
            // triangle costs no more than the shape's size. Both ends are inclusive here.
            const Int2 from = glm::max(cellOf(glm::min(a.pixel, glm::min(b.pixel, c.pixel))), shape.origin);
            const Int2 to =
                glm::min(cellOf(glm::max(a.pixel, glm::max(b.pixel, c.pixel))), shape.origin + shape.size - 1);
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x)
                    if (Inside(a.pixel, b.pixel, c.pixel, (Vec2(x, y) + 0.5F) * float(Silhouette::kCell)))
                        mark({x, y});
        }
    }

    // One extra row and column of zeros at the top and left spare the sums below any special case
    // at the edges.
    const std::size_t width = std::size_t(shape.size.x) + 1;
    shape.sums.assign(width * (std::size_t(shape.size.y) + 1), 0);
    for (int y = 0; y < shape.size.y; ++y)
        for (int x = 0; x < shape.size.x; ++x) {
            // Each entry counts the marked cells above and to the left of its corner. The diagonal
            // entry is in both neighbours, so it is taken off once: for four marked cells in a
            // square, the last entry is 1 + 2 + 2 - 1 = 4.
            const std::size_t at = std::size_t(y + 1) * width + std::size_t(x + 1);
            shape.sums[at] = marked[std::size_t(y) * std::size_t(shape.size.x) + std::size_t(x)] + shape.sums[at - 1] +
                             shape.sums[at - width] - shape.sums[at - width - 1];
        }
    shape.count = shape.sums.back();
    return shape;
}

float Silhouette::Covered(const Area& area) const
{
    // Marked may return before filling the sums, and such a shape has none to read.
    if (count == 0 || area.IsEmpty())
        return 0;
    // The squares whose middles lie within it.
    const Int2 from = glm::max(Int2(glm::ceil(area.min / float(kCell) - 0.5F)) - origin, Int2(0));
    // Exclusive, unlike the scan in Marked. Measured in cells, an area from 1.6 to 3 starts at
    // ceil(1.1) = 2 and ends at floor(2.5) + 1 = 3, so it takes in cell 2 alone.
    const Int2 to = glm::min(Int2(glm::floor(area.max / float(kCell) - 0.5F)) + 1 - origin, size);
    // An area beside the shape, or too thin to hold a cell's middle, ends up here.
    if (from.x >= to.x || from.y >= to.y)
        return 0;
    const std::size_t width = std::size_t(size.x) + 1;
    const auto sum = [&](Int2 corner) { return sums[std::size_t(corner.y) * width + std::size_t(corner.x)]; };
    // Takes off what lies left of the area and what lies above it, then adds back the corner that
    // was taken off twice.
    const std::uint32_t inside = sum(to) - sum({from.x, to.y}) - sum({to.x, from.y}) + sum(from);
    // Whole cells turned into pixels, so the result moves in steps of one cell's area.
    return float(inside) * float(kCell * kCell);
}

} // namespace engine
