#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A finger and the gamepad's south button count as Left, its east button as Right.
enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
    Vec2 position{0}; ///< Screen pixels from the bottom left.
    Vec2 delta{0};    ///< Pixels moved since the last frame; in a drag's first event, since the press.
    Vec2 scroll{0};   ///< Wheel notches; y is positive away from the player.
    PointerButton button = PointerButton::Left;

    /// Set by a listener that leaves the event to its entity's ancestors.
    mutable bool passedOn = false;
};

} // namespace engine
