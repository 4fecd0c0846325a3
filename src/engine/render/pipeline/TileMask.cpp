/*
 * Turns boxes and pixel areas into a bit set of square tiles, and turns that set back into
 * rectangles to clear, copy or draw. Areas come in through one conversion that clips them to the
 * picture and widens them to whole tiles, so adding, testing and listing agree on which tiles an
 * area holds. Each row starts on a new word, and its bits beyond the last column stay zero, which
 * the tests for emptiness and for equal rows rely on.
 */
#include "engine/render/pipeline/TileMask.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

/// Small enough that the tiles around a change add little to it, and large enough that a change stays a few areas.
constexpr int kTile = 16;
constexpr int kWordBits = 64;
constexpr float kNearestDepth = 0.01F;

} // namespace

PixelArea PixelArea::Covering(const Bounds& box, const Mat4& toClip, Int2 size)
{
    if (box.IsEmpty())
        return {};
    // The transform is linear until the division by w, so each corner is the first one plus some
    // matrix columns scaled by the box's edges. Corner 5, binary 101, adds the x and z edges.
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
    // With corners on both sides of the near limit the projected ones don't bound the box, so the
    // whole picture is taken. With all eight behind, the area is still empty.
    return behind == 0 || behind == 8 ? area : PixelArea{Vec2(0), Vec2(size)};
}

// Both divisions round up: 1000 by 40 pixels give 63 columns, 3 rows and one word a row.
TileMask::TileMask(Int2 size)
    : size(size),
      columns((size.x + kTile - 1) / kTile),
      rowCount((size.y + kTile - 1) / kTile),
      words((columns + kWordBits - 1) / kWordBits),
      bits(std::size_t(rowCount) * words)
{
}

bool TileMask::IsEmpty() const
{
    return std::ranges::all_of(bits, [](Word word) { return word == 0; });
}

bool TileMask::IsFull() const
{
    for (int row = 0; row < rowCount; ++row)
        if (Next(row, 0, false) < columns)
            return false;
    return true;
}

bool TileMask::Touches(const PixelArea& area) const
{
    const Span span = SpanOf(area);
    for (int row = span.firstRow; row < span.endRow; ++row)
        for (int word = span.firstColumn / kWordBits; word * kWordBits < span.endColumn; ++word)
            if (RowOf(row)[word] & Bits(word, span))
                return true;
    return false;
}

bool TileMask::Has(Int2 tile) const
{
    return RowOf(tile.y)[tile.x / kWordBits] >> (tile.x % kWordBits) & 1;
}

std::pair<Int2, Int2> TileMask::TilesOf(const PixelArea& area) const
{
    const Span span = SpanOf(area);
    return {{span.firstColumn, span.firstRow}, {span.endColumn, span.endRow}};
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
        for (int word = span.firstColumn / kWordBits; word * kWordBits < span.endColumn; ++word)
            RowOf(row)[word] |= Bits(word, span);
}

void TileMask::Add(const TileMask& other)
{
    for (std::size_t word = 0; word < bits.size(); ++word)
        bits[word] |= other.bits[word];
}

void TileMask::AddTile(Int2 tile)
{
    RowOf(tile.y)[tile.x / kWordBits] |= Word(1) << (tile.x % kWordBits);
}

TileMask TileMask::Within(const TileMask& other) const
{
    // What is left after taking away all that the other lacks is what both have.
    return Without(Without(other));
}

// Both masks must have the same size, as words are paired by index.
TileMask TileMask::Without(const TileMask& other) const
{
    TileMask rest = *this;
    for (std::size_t word = 0; word < bits.size(); ++word)
        rest.bits[word] &= ~other.bits[word];
    return rest;
}

std::vector<PixelArea> TileMask::Areas() const
{
    std::vector<PixelArea> areas;
    for (int row = 0, end = 0; row < rowCount; row = end) {
        // Equal neighbouring rows are merged, so a block of tiles three rows high gives one area,
        // not three.
        while (end < rowCount && std::ranges::equal(RowOf(end), RowOf(row)))
            ++end;
        for (int left = Next(row, 0, true); left < columns;) {
            const int right = Next(row, left, false);
            areas.push_back({Vec2(left, row) * float(kTile), glm::min(Vec2(right, end) * float(kTile), Vec2(size))});
            left = Next(row, right, true);
        }
    }
    return areas;
}

std::span<TileMask::Word> TileMask::RowOf(int row)
{
    return std::span(bits).subspan(std::size_t(row) * words, words);
}

std::span<const TileMask::Word> TileMask::RowOf(int row) const
{
    return std::span(bits).subspan(std::size_t(row) * words, words);
}

int TileMask::Next(int row, int from, bool set) const
{
    const std::span<const Word> line = RowOf(row);
    for (int column = from; column < columns; column = (column / kWordBits + 1) * kWordBits) {
        const Word stored = line[column / kWordBits];
        // Columns before the start are masked off in the first word; later words are taken whole,
        // as the column is then a multiple of 64.
        const Word word = (set ? stored : ~stored) & (~Word(0) << (column % kWordBits));
        // A search for an unset tile can hit the spare bits past the last column, hence the limit.
        if (word != 0)
            return std::min(column / kWordBits * kWordBits + std::countr_zero(word), columns);
    }
    return columns;
}

TileMask::Word TileMask::Bits(int word, const Span& span)
{
    const int low = std::clamp(span.firstColumn - word * kWordBits, 0, kWordBits);
    const int high = std::clamp(span.endColumn - word * kWordBits, 0, kWordBits);
    if (low >= high)
        return 0;
    // Shifting a 64-bit word by 64 is undefined, so a full word is a case of its own. Columns 60
    // to 70 give bits 60 to 63 in word 0 and bits 0 to 5 in word 1.
    const Word belowHigh = high == kWordBits ? ~Word(0) : (Word(1) << high) - 1;
    return belowHigh & ~((Word(1) << low) - 1);
}

TileMask::Span TileMask::SpanOf(const PixelArea& area) const
{
    const Vec2 low = glm::max(area.min, Vec2(0));
    // Keeps an area that ends on the picture's edge out of a tile beyond it: at 32 pixels, 31.75
    // falls in tile 1, where 32 would give tile 2.
    const Vec2 high = glm::min(area.max, Vec2(size) - 0.25F);
    if (!(low.x <= high.x && low.y <= high.y))
        return {};
    const Int2 first = Int2(low) / kTile;
    const Int2 end = Int2(high) / kTile + 1;
    return {first.x, end.x, first.y, end.y};
}

} // namespace engine
