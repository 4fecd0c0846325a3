/*
 * Tells which parts of the screen changed between two frames without comparing pixels. The
 * constructor hashes each batch once and mixes that print into each square of the batch's bounding
 * rectangle, so a change to one vertex marks all the squares that its batch reaches. ChangedSince
 * compares two such sets of prints, Reaches looks up a batch's rectangle, and Coverage separates
 * squares with a print from those still at zero.
 */
#include "engine/ui/PaintCells.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace engine {

namespace {

std::uint64_t Mixed(std::uint64_t print, std::uint64_t value)
{
    // One round of a multiply-and-rotate hash: fast, and it spreads every bit.
    print = (print ^ value) * 0x9e3779b97f4a7c15ULL;
    // Multiplication carries bits only upward; the rotation brings the high ones down, so that the
    // next round spreads them too.
    return std::rotl(print, 29);
}

std::uint64_t Mixed(std::uint64_t print, float value)
{
    // Hashes the exact bits. The widening picks the integer overload, as a 32-bit value would
    // convert equally well to either.
    return Mixed(print, std::uint64_t(std::bit_cast<std::uint32_t>(value)));
}

std::uint64_t Mixed(std::uint64_t print, const Area& area)
{
    for (const float value : {area.min.x, area.min.y, area.max.x, area.max.y})
        print = Mixed(print, value);
    return print;
}

/// The batch's image and clip, its triangles and its vertices. Vertices are taken in their own order, so the
/// print does not change when an earlier batch gains a vertex.
std::uint64_t PrintOf(const PaintList& list, const PaintList::Batch& batch, std::uint32_t firstVertex,
                      std::uint32_t lastVertex)
{
    // The image counts by its address; its pixels are not read.
    std::uint64_t print = Mixed(1, std::uint64_t(reinterpret_cast<std::uintptr_t>(batch.image.get())));
    print = Mixed(print, std::uint64_t(batch.halvings));
    print = Mixed(Mixed(print, batch.clip), batch.fade.edges);
    for (const float length :
         {batch.fade.lengths.left, batch.fade.lengths.bottom, batch.fade.lengths.right, batch.fade.lengths.top})
        print = Mixed(print, length);
    const auto& indices = list.Indices();
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
        print = Mixed(print, std::uint64_t(indices[i] - firstVertex));
    for (std::uint32_t v = firstVertex; v <= lastVertex; ++v) {
        const PaintList::Vertex& vertex = list.Vertices()[v];
        for (const float value : {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, vertex.color.r,
                                  vertex.color.g, vertex.color.b, vertex.color.a})
            print = Mixed(print, value);
    }
    return print;
}

} // namespace

// Rounds up, so a screen 100 pixels wide has 4 columns. The prints are sized from count, which
// therefore has to be declared before them.
PaintCells::PaintCells(const PaintList& list, Int2 screenSize)
    : screenSize(screenSize), count((screenSize + kCell - 1) / kCell), prints(std::size_t(count.x) * count.y)
{
    const auto& indices = list.Indices();
    for (const PaintList::Batch& batch : list.Batches()) {
        if (batch.indexCount == 0) {
            // First after last marks a batch that touches nothing. It still needs an entry, since
            // Reaches looks batches up by their number.
            reaches.emplace_back(Int2(1), Int2(0));
            continue;
        }
        const auto [first, last] = std::minmax_element(indices.begin() + batch.firstIndex,
                                                       indices.begin() + batch.firstIndex + batch.indexCount);
        // Starts inside out, so that the first vertex sets both corners.
        Area reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (std::uint32_t v = *first; v <= *last; ++v) {
            reach.min = glm::min(reach.min, list.Vertices()[v].position);
            reach.max = glm::max(reach.max, list.Vertices()[v].position);
        }
        // A pixel that an edge only grazes still counts.
        reach = reach.Within(batch.clip).Grown(1);
        // Both ends are inclusive and held to the grid: a batch from x = 40 to 70, grown to 39 and
        // 71, takes columns 1 to 2. One that lies wholly beyond the grid may end up with its first
        // square after its last, and the loops below then do nothing.
        const Int2 from = glm::max(Int2(glm::floor(reach.min)) / kCell, Int2(0));
        const Int2 to = glm::min(Int2(glm::floor(reach.max)) / kCell, count - 1);
        reaches.emplace_back(from, to);
        if (reach.IsEmpty())
            continue;
        const std::uint64_t print = PrintOf(list, batch, *first, *last);
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x) {
                std::uint64_t& cell = prints[std::size_t(y) * count.x + x];
                // Mixing into the earlier print makes the order count: the same two batches drawn
                // the other way round give another print.
                cell = Mixed(cell, print);
            }
    }
}

std::vector<Area> PaintCells::ChangedSince(const PaintCells& earlier) const
{
    if (earlier.screenSize != screenSize)
        return {PixelsOf(Int2(0), count - 1)};
    std::vector<Area> bands;
    Int2 from = count;
    Int2 to(-1);
    // Runs one row past the last, where nothing can have changed, so that a band reaching the
    // bottom row is closed too. Changes in rows 2, 3 and 9 give two bands, each as wide as its
    // outermost changed columns.
    for (int y = 0; y <= count.y; ++y) {
        bool rowChanged = false;
        for (int x = 0; y < count.y && x < count.x; ++x)
            if (const std::size_t at = std::size_t(y) * count.x + x; prints[at] != earlier.prints[at]) {
                from = glm::min(from, Int2(x, y));
                to = glm::max(to, Int2(x, y));
                rowChanged = true;
            }
        if (!rowChanged && to.x >= 0) {
            bands.push_back(PixelsOf(from, to));
            from = count;
            to = Int2(-1);
        }
    }
    return bands;
}

bool PaintCells::Reaches(std::size_t batch, const Area& area) const
{
    const auto& [from, to] = reaches[batch];
    // Works in whole squares, so it may say yes for a batch that only comes near the area, but the
    // reversed pair of an empty batch is turned away first.
    return from.x <= to.x && from.y <= to.y && !PixelsOf(from, to).Within(area).IsEmpty();
}

std::pair<std::vector<Area>, std::vector<Area>> PaintCells::Coverage() const
{
    std::pair<std::vector<Area>, std::vector<Area>> coverage;
    const auto drawnOn = [&](int x, int y) { return prints[std::size_t(y) * count.x + x] != 0; };
    const auto sameRows = [&](int y, int other) {
        for (int x = 0; x < count.x; ++x)
            if (drawnOn(x, y) != drawnOn(x, other))
                return false;
        return true;
    };
    // Neighbouring rows with the same pattern are taken together, then cut into runs across. A row
    // always matches itself, so end moves on by at least one. Three equal rows with only the
    // middle columns drawn give three rectangles.
    for (int y = 0, end = 0; y < count.y; y = end) {
        while (end < count.y && sameRows(y, end))
            ++end;
        for (int x = 0; x < count.x;) {
            const bool drawn = drawnOn(x, y);
            const int first = x;
            while (x < count.x && drawnOn(x, y) == drawn)
                ++x;
            (drawn ? coverage.first : coverage.second).push_back(PixelsOf({first, y}, {x - 1, end - 1}));
        }
    }
    return coverage;
}

Area PaintCells::PixelsOf(Int2 from, Int2 to) const
{
    // The last square is included, hence the + 1. Squares at the far edges may be cut short: on a
    // screen 100 pixels wide, the fourth column covers 96 to 100.
    return {Vec2(from * kCell), glm::min(Vec2((to + 1) * kCell), Vec2(screenSize))};
}

} // namespace engine
