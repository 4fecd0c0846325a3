#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The root of a tree of elements; its entity has a Rect too. Within a canvas, children are drawn over their parent
/// and later siblings over earlier ones. A screen canvas on an element inside another canvas keeps its place there,
/// but is drawn in its own turn and unclipped.
class Canvas final : public Component {
public:
    enum class Space {
        Screen,
        /// Its pivot follows the entity's place in the scene, as the camera sees it; it always faces the player. The
        /// entity's scale applies.
        World,
    };

    static inline const Vec2 kReferenceSize{1920, 1080};

    explicit Canvas(int order = 0, Space space = Space::Screen) : order(order), space(space) {}

    /// Higher is drawn later and hit first. Among equals, the one enabled last is on top.
    int order;
    Space space;
    /// For a world canvas: the length in the scene of one of its units, or 0 for a constant size on the screen.
    float worldUnit = 0;
    /// For a world canvas: what it is ordered by among the others of its order, if not by its own entity. A label that
    /// floats over a thing goes by the thing, so that the label of what stands in front covers the other's.
    Ref<Entity> depthOf;

    /// Screen pixels to a reference unit, such that the reference size just fits the window.
    static float PixelsPerUnit();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
