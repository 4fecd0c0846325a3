#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"

namespace engine {

namespace {

/// The ray starts this far above the pivot, so that a surface that is level with it still counts.
constexpr float kProbeLift = 0.01F;

} // namespace

void RigidBody::SetFalling(bool on)
{
    if (on == falling)
        return;
    falling = on;
    speed = 0;
    TellPhysicsIfFalling();
}

void RigidBody::OnEnable()
{
    TellPhysicsIfFalling();
}

void RigidBody::TellPhysicsIfFalling()
{
    if (falling)
        Physics::Get().AddFalling(*this);
}

void RigidBody::Fall(float seconds)
{
    speed = (speed + kGravity * seconds) / (1 + linearDamping * seconds);
    const Vec3 from = entity().Position();
    const float drop = speed * seconds;
    for (const Hit& hit : Physics::Get().RaycastAll({from + kUp * kProbeLift, -kUp}, drop + kProbeLift, landsOn)) {
        if (hit.collider->entity().IsWithin(entity()))
            continue;
        entity().SetPosition({from.x, hit.point.y, from.z});
        SetFalling(false);
        return;
    }
    entity().SetPosition(from - kUp * drop);
}

} // namespace engine
