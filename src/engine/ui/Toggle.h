#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Panel;
class Rect;

/// A switch whose knob slides from side to side.
class Toggle final : public Control {
public:
    Ref<Panel> track;
    Ref<Rect> knob;
    Color onColor;
    Color offColor;
    Event<bool> OnChanged;

    bool IsOn() const { return on; }
    /// Raises OnChanged if that changes it.
    void SetOn(bool value);
    void SetOnSilently(bool value) { on = value; }

private:
    void OnPressed() override { SetOn(!on); }
    void ShowState(float share) override;

    bool on = false;
};

} // namespace engine
