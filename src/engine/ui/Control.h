#pragma once

#include "engine/input/IPointerListener.h"
#include "engine/scene/Component.h"

namespace engine {

/// What every element that answers the pointer shares: it swells under the pointer, sinks when pressed, and pales
/// while it is not interactable. All that shows in the drawing alone, so it never fights a tween.
class Control : public Component, public IPointerListener {
public:
    bool interactable = true;
    /// Switch it off for a control that the game animates itself.
    bool swells = true;

    bool IsHovered() const { return hovered; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Does what a click does, provided that the control is active and interactable.
    void Press();

protected:
    void OnDisable() override;

private:
    virtual void OnPressed() {}
    /// Every frame, to bring the parts in line with the state. `share` is 1 in the first frame of being shown.
    virtual void ShowState([[maybe_unused]] float share) {}

    void OnLateUpdate() final;

    bool hovered = false;
    bool pressed = false;
    bool shownBefore = false;
};

} // namespace engine
