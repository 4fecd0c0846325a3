#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Button final : public Control {
public:
    Event<> OnClick;

private:
    void OnPressed() override { OnClick.Raise(); }
};

} // namespace engine
