#pragma once

#include "engine/core/Bounds.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// Pixels from `min` to `max`, counted from the bottom left. It starts empty.
struct PixelArea {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    /// What a box covers in a picture of `size`; the whole picture if the box reaches behind the lens.
    static PixelArea Covering(const Bounds& box, const Mat4& toClip, Int2 size);

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    PixelArea Grown(float pixels) const { return IsEmpty() ? *this : PixelArea{min - pixels, max + pixels}; }
    PixelArea With(const PixelArea& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// A set of square tiles of a picture: the parts that have to be drawn again.
class TileMask {
public:
    explicit TileMask(Int2 size);

    Int2 Size() const { return size; }
    bool IsEmpty() const;
    bool IsFull() const;
    bool Touches(const PixelArea& area) const;
    /// Columns and rows of tiles, counted from the bottom left.
    Int2 Tiles() const { return {columns, rowCount}; }
    bool Has(Int2 tile) const;
    /// The tiles that hold some of the area, from the first up to the end, which is left out: what `Add` would add.
    std::pair<Int2, Int2> TilesOf(const PixelArea& area) const;
    /// The smallest area that covers every tile; empty if there are none.
    PixelArea Extent() const;

    void Add(const PixelArea& area);
    void Fill() { Add({Vec2(0), Vec2(size)}); }
    /// Adds the tiles of a mask of the same size.
    void Add(const TileMask& other);
    void AddTile(Int2 tile);
    TileMask Within(const TileMask& other) const;
    TileMask Without(const TileMask& other) const;

    /// Rectangles that cover the tiles exactly once.
    std::vector<PixelArea> Areas() const;

private:
    using Word = std::uint64_t;
    struct Span {
        int firstColumn = 0;
        int endColumn = 0;
        int firstRow = 0;
        int endRow = 0;
    };

    std::span<Word> RowOf(int row);
    std::span<const Word> RowOf(int row) const;
    /// The first column from `from` on whose tile is `set`; `columns` if there is none.
    int Next(int row, int from, bool set) const;
    /// The bits of the span's columns in a word of a row.
    static Word Bits(int word, const Span& span);
    Span SpanOf(const PixelArea& area) const;

    Int2 size;
    int columns;
    int rowCount;
    int words; ///< For each row.
    std::vector<Word> bits;
};

} // namespace engine
