#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

#include <vector>

namespace engine {

/// Projects a soft patch of colour down its entity's y axis, onto the surfaces inside a box around the entity.
class Decal final : public Drawable {
public:
    enum class Shape { Disc, Box };

    Shape shape = Shape::Disc;
    Vec3 center;  ///< Of the box, in the entity's space.
    Vec3 size{1}; ///< The patch fills x and z; y is how far it reaches.
    Color color = Color::Hex(0xffe08a, 0.45F);
    float fadeFactor = 1; ///< From 0 (hidden) to 1.
    /// Laid in diagonal stripes, so that it stands apart from a plain patch of a like colour over or around it.
    bool striped = false;
    /// Boxes that the patch does not reach past, seen from the centre of its box: each one's matrix from the world to
    /// the cube between -1 and 1. Only the first few count.
    std::vector<Mat4> screens;

    void AddTo(DrawList& list) const override;
};

} // namespace engine
