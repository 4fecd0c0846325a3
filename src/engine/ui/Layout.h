#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// Room kept inside an element's edges, in reference units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }

    friend bool operator==(const Insets&, const Insets&) = default;
};

/// Places the entity's active children, left to right or top to bottom. Children that fit their content give way when
/// there is too little room, so their text wraps or shrinks.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    float spacing = 0;
    Insets padding;
    /// Where the children gather along the row or column; for a grid, across its width.
    Align along = Align::Start;
    /// Where each child sits across the row or column. Stretch widens all but those of a fixed size.
    Align across = Align::Center;
    /// For a grid. Every child gets the cell's size; with 0 columns, there are as many as fit.
    Vec2 cell{100};
    int columns = 0;
};

} // namespace engine
