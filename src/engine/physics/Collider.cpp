/*
 * Enters a collider in Physics while it is enabled; a move or a new shape only marks it, and the
 * world shape is computed afresh from the entity's transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace engine {

void Collider::SetLocalShape(const Solid& newShape)
{
    shape = newShape;
    if (IsActiveAndEnabled())
        OnMoved();
}

Solid Collider::WorldShape() const
{
    const Vec3 scale = glm::abs(entity().Scale());
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    // Scale acts along the entity's axes, not the shape's: with scale (2, 1, 1), a box turned 90
    // degrees about z stretches by 1 along its own x and by 2 along its own y.
    const Vec3 stretch{glm::length(axes[0] * scale), glm::length(axes[1] * scale), glm::length(axes[2] * scale)};
    return {entity().ToWorld(shape.center), shape.halfExtents * stretch, entity().Rotation() * shape.rotation,
            shape.radius * std::max({scale.x, scale.y, scale.z})};
}

Entity& Collider::Owner() const
{
    const RigidBody* body = entity().FindInParents<RigidBody>();
    return body ? body->entity() : entity();
}

void Collider::OnEnable()
{
    Physics::Get().Add(*this);
}

void Collider::OnDisable()
{
    Physics::Get().Remove(*this);
}

void Collider::OnMoved()
{
    Physics::Get().MarkMoved(*this);
}

} // namespace engine
