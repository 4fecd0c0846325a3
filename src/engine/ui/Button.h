#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// Raises OnClick when it is clicked or Pressed, provided that it is interactable.
class Button final : public Control {
public:
    Event<> OnClick;

private:
    void OnPressed() override { OnClick.Raise(); }
};

} // namespace engine
