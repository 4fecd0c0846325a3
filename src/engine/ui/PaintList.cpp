/*
 * Turns rounded shapes, rings and polygons into triangles, grouped into batches that share an
 * image, clip and fade. Each drawing method first calls Use, which opens or continues a batch,
 * then adds vertices, and then triangles, which are counted to the last batch. The brush's
 * placement and tint go into the vertices as they are added, so changing them needs no new batch
 * and leaves earlier shapes alone.
 */
#include "engine/ui/PaintList.h"

#include "engine/ui/Halving.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMostCornerSegments = 20;

// No corner may take more than half of the shorter side, so an outsized radius gives a pill or a
// circle.
float RadiusOf(const PaintList::Contour& contour)
{
    const Vec2 size = contour.area.Size();
    return std::max(std::min({contour.radius, size.x / 2, size.y / 2}), 0.0F);
}

} // namespace

PaintList::Contour PaintList::Contour::Grown(float margin, float alphaFactor) const
{
    // A negative margin shrinks the area, and the middle stops its sides from crossing: 0 to 10
    // shrunk by 8 becomes 5 to 5. The radius changes by the same margin, which keeps the corners
    // concentric.
    const Vec2 middle = area.Center();
    return {{glm::min(area.min - margin, middle), glm::max(area.max + margin, middle)},
            std::max(RadiusOf(*this) + margin, 0.0F),
            top.WithAlpha(top.a * alphaFactor),
            bottom.WithAlpha(bottom.a * alphaFactor)};
}

void PaintList::Fill(const Contour& shape, const Texture& texture)
{
    if (shape.area.IsEmpty() || (shape.top.a <= 0 && shape.bottom.a <= 0))
        return;
    Use(texture);
    // The edge is a ring one pixel wide, from full colour half a pixel inside to clear half a
    // pixel outside. The brush's scale converts this to its units: at a scale of 2, half a pixel
    // is 0.25.
    const float halfPixel = 0.5F / brush.toScreen.Scale();
    const int segments = CornerSegments(RadiusOf(shape));
    const std::uint32_t inner = AddContour(shape.Grown(-halfPixel), segments, texture);
    const std::uint32_t outer = AddContour(shape.Grown(halfPixel, 0), segments, texture);
    AddRing(inner, outer);

    // Level strips from the top down: no long slivers, and the gradient stays straight.
    const std::uint32_t count = outer - inner;
    const auto at = [&](std::uint32_t index) { return inner + index % count; };
    // Left starts at the top of the left corner and counts up, right at the top of the right
    // corner and counts down, so both descend. With 8 vertices, the three strips have the corners
    // 2-3-0-1, 3-4-7-0 and 4-5-6-7. The extra count in right keeps the unsigned subtraction above
    // zero.
    for (std::uint32_t step = 0; step + 1 < count / 2; ++step) {
        const std::uint32_t left = count / 4 + step;
        const std::uint32_t right = count + count / 4 - 1 - step;
        AddTriangle(at(left), at(left + 1), at(right - 1));
        AddTriangle(at(left), at(right - 1), at(right));
    }
}

void PaintList::Rings(std::span<const Contour> contours, const Texture& texture)
{
    Use(texture);
    // Needs at least one contour. All of them take the middle one's segment count, as AddRing
    // pairs their vertices one to one.
    const int segments = CornerSegments(RadiusOf(contours[contours.size() / 2]));
    std::uint32_t inner = AddContour(contours.front(), segments, texture);
    for (const Contour& contour : contours.subspan(1)) {
        const std::uint32_t outer = AddContour(contour, segments, texture);
        AddRing(inner, outer);
        inner = outer;
    }
}

void PaintList::Fan(std::span<const Vec2> points, Color color, const Texture& texture)
{
    Use(texture);
    const std::uint32_t hub = AddVertex(points.front(), color, texture);
    // The first point after the hub has no neighbour to join yet, so n points give n - 2
    // triangles.
    for (const Vec2& point : points.subspan(1))
        if (const std::uint32_t index = AddVertex(point, color, texture); index > hub + 1)
            AddTriangle(hub, index - 1, index);
}

void PaintList::Quad(const Area& area, Color color, const Texture& texture)
{
    const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    if (!area.IsEmpty())
        Fan(corners, color, texture);
}

Vec2 PaintList::SnapOffset(Vec2 point) const
{
    // Rounds in pixels but answers in the brush's units: where the brush only doubles, 1.3 lands
    // on 2.6, is rounded to 3, and the move is 0.2.
    return brush.toScreen.Undo(glm::round(brush.toScreen.Apply(point))) - point;
}

void PaintList::Clear()
{
    // The brush is left as it is.
    vertices.clear();
    indices.clear();
    batches.clear();
}

void PaintList::Use(const Texture& texture)
{
    const float shownWidth = std::max(texture.area.Size().x * brush.toScreen.Scale(), 1.0F);
    const int halvings = texture.image ? Halving::HalvingsFor(texture.image->width, shownWidth) : 0;
    // Only the last batch can be continued, which keeps the drawing order: images A, B, A make
    // three batches.
    if (batches.empty() || batches.back().image != texture.image || batches.back().halvings != halvings ||
        batches.back().clip != brush.clip || batches.back().fade != brush.fade)
        batches.push_back({texture.image, halvings, brush.clip, brush.fade, static_cast<int>(indices.size())});
}

int PaintList::CornerSegments(float radius) const
{
    // Keeps each chord within about a quarter of a pixel of the arc.
    return std::clamp(static_cast<int>(std::ceil(1.1F * std::sqrt(radius * brush.toScreen.Scale()))), 1,
                      kMostCornerSegments);
}

std::uint32_t PaintList::AddContour(const Contour& contour, int segments, const Texture& texture)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const float radius = RadiusOf(contour);
    // The centres of the corner arcs. With a radius of 0 the vertices of a corner coincide, but
    // their number stays 4 * (segments + 1).
    const Area hubs = contour.area.Grown(-radius);
    // Keeps the gradient from dividing by zero in a contour without height.
    const float height = std::max(contour.area.Size().y, 1e-3F);
    const Placement turn = Placement::Posed(Vec2(0), kPi / 2 / static_cast<float>(segments), Vec2(1));
    Vec2 cornerStart{radius, 0};
    for (const Vec2& hub : {hubs.max, Vec2(hubs.min.x, hubs.max.y), hubs.min, Vec2(hubs.max.x, hubs.min.y)}) {
        Vec2 spoke = cornerStart;
        for (int step = 0; step <= segments; ++step, spoke = turn.Apply(spoke)) {
            const Vec2 point = hub + spoke;
            AddVertex(point, Mix(contour.bottom, contour.top, (point.y - contour.area.min.y) / height), texture);
        }
        // A quarter turn, to where the next corner's arc begins.
        cornerStart = {-cornerStart.y, cornerStart.x};
    }
    return first;
}

void PaintList::AddRing(std::uint32_t inner, std::uint32_t outer)
{
    // The vertex count is the distance between the two contours, so they must be added back to
    // back with the same number of segments.
    const std::uint32_t count = outer - inner;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        AddTriangle(inner + i, outer + i, outer + next);
        AddTriangle(inner + i, outer + next, inner + next);
    }
}

std::uint32_t PaintList::AddVertex(Vec2 point, Color color, const Texture& texture)
{
    const Color tinted = color * brush.tint;
    const float alpha = Clamp01(tinted.a);
    // The point's share of the texture's area, with v turned upside down: x = 50 in an area from 0
    // to 200 gives u = 0.25. Without an image, the area's size is not divided by.
    const Vec2 share = texture.image ? (point - texture.area.min) / texture.area.Size() : Vec2(0);
    vertices.push_back({brush.toScreen.Apply(point), {share.x, 1 - share.y}, tinted.Shaded(alpha).WithAlpha(alpha)});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void PaintList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
    // Needs a batch to exist, so Use has to come first.
    batches.back().indexCount += 3;
}

} // namespace engine
