#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Rect;

/// A window on a larger child, which the wheel and dragging move. Its own element is the viewport. The content hangs
/// from the top left corner, so its local position is how far it has moved.
class ScrollView final : public Component {
public:
    Ref<Rect> content;
    /// Optional: shows the position while there is more than fits.
    Ref<Rect> thumb;
    bool horizontal = false;

    /// From 0 at the start to Range().
    float Offset() const;
    void SetOffset(float offset);
    /// By how much the content is longer than the viewport, or 0.
    float Range() const;
    /// Moves as little as brings an element of the content into view.
    void Reveal(Entity& element);
    /// Brings it as near to the middle as the range allows.
    void CenterOn(Entity& element);

private:
    void OnLateUpdate() override;
};

} // namespace engine
