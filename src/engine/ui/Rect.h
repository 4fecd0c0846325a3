#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Placement.h"

namespace engine {

/// Makes its entity an interface element. Lengths are reference units (the screen is at least 1920 by 1080 of them),
/// y up. The entity's local position is the offset of the pivot from the anchor, or from the place that a parent's
/// Layout gives it; its local scale and its turn about z apply round the pivot. Its world position means nothing: use
/// the screen positions here. An element's parent must be an element too, up to the Canvas.
///
/// The queries lay out what they need at once, so they are always current, for inactive elements too.
class Rect final : public Component {
public:
    /// Shares of the parent, from its bottom left. Where the two differ the element stretches between them.
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    /// Added to the span between the anchors.
    Vec2 size{0};
    /// Takes that side from the entity's Label or Layout in place of `size`, within the two limits.
    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize{0};
    Vec2 maxSize{kUnlimited};
    /// In a row or column: its share of the room that the others leave, in place of its own length.
    float grow = 0;
    /// Keeps to its anchors even under a Layout.
    bool floating = false;
    /// Whether the pointer and ray casts hit it. An element that is faded out fully is never hit.
    bool blocksPointer = false;
    /// Nothing of its descendants is drawn or hit outside it.
    bool clips = false;
    /// Its descendants fade out toward the sides of the clip that they are drawn in, over these lengths in its own
    /// units; the innermost such element decides. The pointer still hits them.
    Insets fade;
    /// For feedback: they scale (about the middle) and tint it and its descendants in the drawing alone.
    float zoom = 1;
    Color tint;

    static constexpr float kUnlimited = 1e6F;

    /// As laid out.
    Vec2 Size();
    /// From its own units, with the origin at its bottom left, to screen pixels.
    Placement ToScreen();
    /// The pivot's place in screen pixels from the bottom left.
    Vec2 ScreenPosition();
    void SetScreenPosition(Vec2 pixels);
    Vec2 ScreenCenter();
    Area ScreenArea();

private:
    friend class Arrangement;

    /// In the parent's units, before the entity's own pose.
    Area slot;
};

} // namespace engine
