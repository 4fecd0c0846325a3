#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

#include <vector>

namespace engine {

class InputAction;

/// Makes the callbacks of the enabled actions.
class ActionRouter : public Subsystem<ActionRouter> {
public:
    /// The action hears a press before all those that were enabled earlier.
    void PutInFront(InputAction& action);
    void Dispatch();

private:
    std::vector<Ref<InputAction>> actions;
};

} // namespace engine
