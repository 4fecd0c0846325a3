#pragma once

#include "engine/core/Math.h"

namespace engine {

class Entity;

/// Something that the pointer can be over: the interface, or the scene behind it.
class IHitSource {
public:
    virtual ~IHitSource() = default;

    /// The frontmost entity at a screen point, or null.
    virtual Entity* HitAt(Vec2 screenPoint) const = 0;
};

} // namespace engine
