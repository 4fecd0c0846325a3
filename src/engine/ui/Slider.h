#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Panel;
class Rect;

/// A value between two limits, shown as a bar. With a handle, the player can drag it.
class Slider final : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Panel> fill;
    /// Travels the width of its parent.
    Ref<Rect> handle;
    Event<float> OnChanged;

    float Value() const { return value; }
    /// Keeps to the limits, and raises OnChanged if that changes it.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

private:
    void ShowState(float share) override;

    float value = 0;
};

} // namespace engine
