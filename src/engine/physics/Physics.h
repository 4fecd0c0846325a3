#pragma once

#include "engine/core/Subsystem.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Solid.h"

namespace engine {

class RigidBody;

/// Where a query first touches a collider, and which.
struct Hit : Touch {
    Collider* collider = nullptr;
};

/// Queries over the enabled colliders, triggers included, as they stand at this very moment. Directions have unit
/// length. A ray or a cast misses what it starts in. The pointers hold until the end of the frame.
class Physics : public Subsystem<Physics> {
public:
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask mask);
    /// Nearest first.
    std::vector<Hit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask);
    /// Sweeps a box or a sphere; nearest first.
    std::vector<Hit> Cast(const Solid& solid, Vec3 direction, float maxDistance, LayerMask mask);
    /// In the order the colliders were enabled.
    std::vector<Collider*> Overlap(const Solid& solid, LayerMask mask);
    /// The colliders whose bounds meet the box, in the order they were enabled: the candidates for a caller's own
    /// exact test, which needs no judgement of near misses from the solver.
    std::vector<Collider*> Near(const Bounds& box, LayerMask mask);

    /// Lets `layer` and `others` report contacts with each other. At first no layers do.
    void AllowContacts(Layer layer, LayerMask others) { contacts.Allow(layer, others); }
    /// Reports the contacts now, for a caller that cannot wait for the next step.
    void ReportContacts();

    /// One fixed step: bodies fall, then contacts are reported.
    void Step(float seconds);

private:
    friend class Collider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkMoved(Collider& collider);
    void AddFalling(RigidBody& body);
    void PlaceMoved();

    ColliderTree tree;
    Contacts contacts;
    std::vector<Ref<Collider>> moved;
    std::vector<Ref<RigidBody>> falling;
    std::uint64_t lastSerial = 0;
};

} // namespace engine
