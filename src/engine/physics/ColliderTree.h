#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <vector>

struct btDbvt;

namespace engine {

class Collider;

/// The enabled colliders by their bounds: it finds the few that a query has to test exactly, in order of enabling.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    /// Adds the collider, or moves it to where it is now.
    void Place(Collider& collider);
    void Remove(Collider& collider);

    std::vector<Collider*> Near(const Bounds& bounds, LayerMask mask) const;
    std::vector<Collider*> Along(const Ray& ray, float maxDistance, LayerMask mask) const;

private:
    static std::vector<Collider*> InOrder(std::vector<Collider*> colliders);

    std::unique_ptr<btDbvt> tree;
};

} // namespace engine
