#pragma once

#include "engine/core/Subsystem.h"
#include "engine/input/PointerHover.h"
#include "engine/input/PointerPress.h"

namespace engine {

class IHitSource;

/// Finds what is under the pointer in every frame, and tells the IPointerListeners.
class PointerRouter : public Subsystem<PointerRouter> {
public:
    /// Front to back. The sources must outlive the router.
    explicit PointerRouter(std::vector<const IHitSource*> sources) : sources(std::move(sources)) {}

    /// The frontmost entity at a screen point, in the interface or else in the scene; null when there is none.
    Entity* HitAt(Vec2 screenPoint) const;

    void Dispatch();

private:
    std::vector<const IHitSource*> sources;
    PointerHover hover;
    std::vector<PointerPress> presses{
        {Key::MouseLeft, PointerButton::Left},     {Key::MouseRight, PointerButton::Right},
        {Key::MouseMiddle, PointerButton::Middle}, {Key::PadSouth, PointerButton::Left},
        {Key::PadEast, PointerButton::Right},      {Key::Touch, PointerButton::Left},
    };
};

} // namespace engine
