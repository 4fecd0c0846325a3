#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

/// For components, on scene objects and interface elements alike. A disabled component hears nothing.
///
/// Enter and exit reach the entity under the pointer and all its ancestors, whether the pointer moved or they did. A
/// component that was disabled under the pointer hears, once it is enabled again, whichever of the two is true then.
/// Every other event goes to the nearest entity, from the one hit upward, with a component that overrides it.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Of any button.
    virtual void OnPointerDown(const PointerEvent& event) { event.passedOn = true; }
    /// Goes to what was pressed, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent& event) { event.passedOn = true; }
    /// After the up, if the pointer is still on what was pressed.
    virtual void OnPointerClick(const PointerEvent& event) { event.passedOn = true; }
    /// In every frame in which the pointer moves with the left button held. When an ancestor of the pressed entity
    /// takes the drag, the pressed one gets its up at once, and no click.
    virtual void OnPointerDrag(const PointerEvent& event) { event.passedOn = true; }
    /// Goes to the entity that took the drag.
    virtual void OnPointerDragEnd(const PointerEvent&) {}
    virtual void OnPointerScroll(const PointerEvent& event) { event.passedOn = true; }
};

} // namespace engine
