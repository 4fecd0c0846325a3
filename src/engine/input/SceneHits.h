#pragma once

#include "engine/core/Subsystem.h"
#include "engine/input/IHitSource.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Finds what is drawn under the pointer, as the main camera sees it: the nearest thing whose meshes the pointer is
/// on, and where it is on none, the first collider whose box it is in.
class SceneHits : public Subsystem<SceneHits>, public IHitSource {
public:
    /// The pointer passes through all other layers.
    LayerMask mask = LayerMask::All();
    /// Where the pointer is over nothing of `mask`, what lies on these layers is found up to `reach` pixels away, the
    /// nearest first: so a small thing is taken by a hand that misses it by a hair.
    LayerMask reachable;
    float reach = 0;
    /// What lies on these layers is taken wherever its box is, drawn there or not: a pet, that walks.
    LayerMask wholeBox;

    Entity* HitAt(Vec2 screenPoint) const override;

private:
    Entity* ExactlyAt(Vec2 screenPoint, LayerMask layers) const;
};

} // namespace engine
