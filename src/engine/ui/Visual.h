#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PaintList;

/// What an element looks like. An entity may have several, drawn in the order added; a disabled one is not drawn.
class Visual : public Component {
public:
    Color color;

    /// Draws into the element's own units, from (0, 0) at its bottom left to `size`.
    virtual void Paint(PaintList& list, Vec2 size) = 0;
};

} // namespace engine
