#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
    Vec2 position{0}; ///< Screen pixels from the bottom left.
    Vec2 delta{0};    ///< Pixels moved since the last frame.
    Vec2 scroll{0};   ///< Wheel notches; y is positive away from the player.
    PointerButton button = PointerButton::Left;
};

/// For components, on scene objects and interface elements alike.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

} // namespace engine
