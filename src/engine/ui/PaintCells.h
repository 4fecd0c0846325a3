#pragma once

#include "engine/ui/PaintList.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The screen in squares, each with a fingerprint of what a PaintList draws on it, in order. Two frames whose
/// fingerprints agree on a square look the same there, so only the squares that differ need drawing again.
class PaintCells {
public:
    static constexpr int kCell = 32; ///< Pixels.

    PaintCells() = default;
    PaintCells(const PaintList& list, Int2 screenSize);

    /// The pixels of every square that differs from `earlier`, or of all of them if the screens differ in size: an area
    /// for each band of rows with changes, so that two changes far apart do not draw all between them again. Empty when
    /// nothing differs.
    std::vector<Area> ChangedSince(const PaintCells& earlier) const;
    /// Whether the list's batch of that number may draw on `area`.
    bool Reaches(std::size_t batch, const Area& area) const;
    /// The squares that something is drawn on, and those that nothing is, as rectangles that cover the screen once.
    std::pair<std::vector<Area>, std::vector<Area>> Coverage() const;

private:
    Area PixelsOf(Int2 from, Int2 to) const;

    Int2 screenSize{0};
    Int2 count{0};
    std::vector<std::uint64_t> prints;
    /// For each batch: the first and last square that it may touch.
    std::vector<std::pair<Int2, Int2>> reaches;
};

} // namespace engine
