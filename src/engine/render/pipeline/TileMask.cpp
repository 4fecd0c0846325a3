#include "engine/render/pipeline/TileMask.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

constexpr int kSmallestTile = 32;
constexpr int kMostColumns = 63;
constexpr float kNearestDepth = 0.01F;

} // namespace

PixelArea PixelArea::Covering(const Bounds& box, const Mat4& toClip, Int2 size)
{
    if (box.IsEmpty())
        return {};
    const Vec4 first = toClip * Vec4(box.min, 1);
    const Vec3 edges = box.Size();
    PixelArea area;
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        Vec4 clip = first;
        for (int axis = 0; axis < 3; ++axis)
            if (corner >> axis & 1)
                clip += toClip[axis] * edges[axis];
        if (clip.w > kNearestDepth) {
            const Vec2 pixel = (Vec2(clip) / clip.w + 1.0F) * 0.5F * Vec2(size);
            area = area.With({pixel, pixel});
        } else {
            ++behind;
        }
    }
    return behind == 0 || behind == 8 ? area : PixelArea{Vec2(0), Vec2(size)};
}

TileMask::TileMask(Int2 size)
    : size(size), tile(kSmallestTile * (1 + size.x / (kSmallestTile * kMostColumns))), rows((size.y + tile - 1) / tile)
{
}

bool TileMask::IsEmpty() const
{
    return std::ranges::all_of(rows, [](Row row) { return row == 0; });
}

bool TileMask::IsFull() const
{
    const Row all = SpanOf({Vec2(0), Vec2(size)}).columns;
    return std::ranges::all_of(rows, [all](Row row) { return row == all; });
}

bool TileMask::Touches(const PixelArea& area) const
{
    const Span span = SpanOf(area);
    for (int row = span.firstRow; row < span.endRow; ++row)
        if (rows[row] & span.columns)
            return true;
    return false;
}

PixelArea TileMask::Extent() const
{
    PixelArea extent;
    for (const PixelArea& area : Areas())
        extent = extent.With(area);
    return extent;
}

void TileMask::Add(const PixelArea& area)
{
    const Span span = SpanOf(area);
    for (int row = span.firstRow; row < span.endRow; ++row)
        rows[row] |= span.columns;
}

TileMask TileMask::Within(const TileMask& other) const
{
    return Without(Without(other));
}

TileMask TileMask::Without(const TileMask& other) const
{
    TileMask rest = *this;
    for (std::size_t row = 0; row < rows.size(); ++row)
        rest.rows[row] &= ~other.rows[row];
    return rest;
}

std::vector<PixelArea> TileMask::Areas() const
{
    std::vector<PixelArea> areas;
    for (std::size_t row = 0, end = 0; row < rows.size(); row = end) {
        while (end < rows.size() && rows[end] == rows[row])
            ++end;
        for (Row rest = rows[row]; rest != 0;) {
            const int left = std::countr_zero(rest);
            const int right = left + std::countr_one(rest >> left);
            areas.push_back({Vec2(left, row) * float(tile), glm::min(Vec2(right, end) * float(tile), Vec2(size))});
            rest &= ~Row(0) << right;
        }
    }
    return areas;
}

TileMask::Span TileMask::SpanOf(const PixelArea& area) const
{
    const Vec2 low = glm::max(area.min, Vec2(0));
    const Vec2 high = glm::min(area.max, Vec2(size) - 0.25F);
    if (!(low.x <= high.x && low.y <= high.y))
        return {};
    const Int2 first = Int2(low) / tile;
    const Int2 end = Int2(high) / tile + 1;
    return {(Row(1) << end.x) - (Row(1) << first.x), first.y, end.y};
}

} // namespace engine
