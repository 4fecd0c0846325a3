#pragma once

#include "engine/core/Subsystem.h"
#include "engine/input/IHitSource.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Finds the collider under the pointer, as the main camera sees it.
class SceneHits : public Subsystem<SceneHits>, public IHitSource {
public:
    /// The pointer passes through all other layers.
    LayerMask mask = LayerMask::All();

    Entity* HitAt(Vec2 screenPoint) const override;
};

} // namespace engine
