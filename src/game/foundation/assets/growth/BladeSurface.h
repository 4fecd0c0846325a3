#pragma once

#include "game/foundation/assets/growth/Organ.h"

#include <vector>

namespace game {

/// The curved sheet of a blade, and the grid that it is cut into. A place on it is (across, along): `across` runs from
/// -1 at the left edge through 0 on the midrib to 1, `along` from 0 at the base to 1 at the tip. Grid lines fall on the
/// borders of the painted patterns, which keeps those crisp with few triangles.
class BladeSurface {
public:
    struct Row {
        float along = 0;
        float split = 0; ///< -1 or 1 on the near or far lip of a split, otherwise 0.
    };

    /// `mood`, from -1 to 1, makes this copy curl and twist a little differently from its neighbours.
    BladeSurface(const Blade& blade, float length, float mood);

    const std::vector<Row>& Rows() const { return rows; }
    const std::vector<float>& Columns() const { return columns; }

    /// `side` is 1 for the upper face of a fleshy blade and -1 for the lower.
    engine::Vec3 Point(engine::Vec2 place, float side = 1) const;
    /// The place of a grid point, once splits and teeth have moved it.
    engine::Vec2 Place(std::size_t row, std::size_t column) const;

private:
    void CutRows();
    void CutColumns();
    float SplitOpening(float across) const;

    const Blade& blade;
    float length;
    float mood;
    std::vector<Row> rows;
    std::vector<float> columns;
};

} // namespace game
