#pragma once

#include "engine/input/IPointerListener.h"
#include "engine/scene/Component.h"

#include <utility>

namespace engine {

class Rect;

/// A window on a larger child, which the wheel and dragging move. Its own element is the viewport. The content hangs
/// from the top left corner, so its local position is how far it has moved.
class ScrollView final : public Component, public IPointerListener {
public:
    Ref<Rect> content;
    /// Optional: shows the position while there is more than fits.
    Ref<Rect> thumb;
    bool horizontal = false;
    /// Toward an end beyond which more of the content lies, the content fades out over this length; 0 for a hard cut.
    float fadeLength = 0;

    /// From 0 at the start to Range().
    float Offset() const;
    void SetOffset(float offset);
    /// By how much the content is longer than the viewport, or 0.
    float Range() const;
    /// Moves as little as brings an element of the content into view.
    void Reveal(Entity& element);
    /// Brings it as near to the middle as the range allows.
    void CenterOn(Entity& element);

    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerDragEnd(const PointerEvent& event) override;
    void OnPointerScroll(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;

    void MoveTo(float offset, float range);
    void ShowThumb(float range);
    void ShowFades(float offset, float range);
    float ViewportLength() const;
    /// Where an element begins and ends, from the content's start.
    std::pair<float, float> SpanOf(Entity& element) const;

    /// The distance still to coast.
    float glide = 0;
    float dragSpeed = 0;
};

} // namespace engine
