#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerEvent.h"

#include <vector>

namespace engine {

class Component;
class Entity;

/// Sends the enters and exits that keep every listener's idea of the pointer true.
class PointerHover {
public:
    /// `hit` is what lies under the pointer now, if anything.
    void Update(Entity* hit, const PointerEvent& event);

private:
    struct Entered {
        Ref<Component> listener;
        /// It has been disabled since, so it may have forgotten, or missed the exit.
        bool outOfTouch = false;
    };

    std::vector<Entered> entered;
};

} // namespace engine
