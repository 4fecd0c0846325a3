#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

struct btDbvtNode;

namespace engine {

/// A box or a sphere that queries find while it is enabled, on its entity's layer, which must be set before that.
///
///     entity.Add<Collider>(Solid::Box(center, size / 2.0F), Collider::Trigger);
class Collider final : public Component {
public:
    /// Queries find both kinds. Contacts are reported only where at least one of the two is a trigger.
    enum Kind { Body, Trigger };

    /// The shape is in the entity's space.
    explicit Collider(const Solid& shape, Kind kind = Body) : shape(shape), kind(kind) {}
    /// A copy takes only the shape and the kind: it joins the queries when it is enabled, like any new collider.
    Collider(const Collider& other) : Component(other), shape(other.shape), kind(other.kind) {}

    bool IsTrigger() const { return kind == Trigger; }
    const Solid& LocalShape() const { return shape; }
    void SetLocalShape(const Solid& newShape);
    /// Right now, enabled or not.
    Solid WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }
    /// The nearest entity with a RigidBody, here or above; this collider's own when there is none.
    Entity& Owner() const;

private:
    friend class ColliderTree;
    friend class Contacts;
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Solid shape;
    Kind kind;

    Solid placed; ///< The world shape as the tree last saw it.
    btDbvtNode* leaf = nullptr;
    std::uint64_t serial = 0; ///< New at every enabling; results and reports come in this order.
    bool misplaced = false;
    bool contactsStale = false;
};

} // namespace engine
