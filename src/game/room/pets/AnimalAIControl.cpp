#include "game/room/pets/AnimalAIControl.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Layers.h"

#include <algorithm>

namespace game {
namespace {

/// Between its nose and the edge of a bowl or a bed held where it walks after it, which could not be set down over it.
constexpr float kGap = 0.4F;

/// How far the colliders of a thing on these layers reach out level from its middle, along x or z.
float LevelReach(const Entity& thing, engine::LayerMask layers)
{
    float reach = 0;
    for (const engine::Collider* body : thing.FindAllInChildren<engine::Collider>()) {
        if (!layers.Contains(body->entity().layer))
            continue;
        const engine::Bounds bounds = body->WorldBounds();
        const Vec3 middle = thing.Position();
        reach = std::max({reach, bounds.max.x - middle.x, middle.x - bounds.min.x, bounds.max.z - middle.z,
                          middle.z - bounds.min.z});
    }
    return reach;
}

} // namespace

void AnimalAIControl::SetDestination(Vec3 point)
{
    if (!IsActiveAndEnabled())
        return;
    destination = point;
    if (!target) {
        agent->SetDestination(point, 0);
        OnDestinationSet.Raise();
        return;
    }
    // Its own length, measured from the box it has when it faces along x or z, so that turning does not change it.
    float ownReach = 0;
    for (const engine::Collider* body : entity().FindAll<engine::Collider>())
        ownReach = std::max({ownReach, body->LocalShape().halfExtents.x, body->LocalShape().halfExtents.z});
    const float clearance = ownReach + LevelReach(*target, Layers::kObstacles) + kGap;
    Vec3 away = entity().Position() - point;
    away.y = 0;
    if (glm::length(away) < clearance && glm::length(away) > 0) {
        // What it walks after has come over it: it steps back until that is clear of it.
        agent->SetDestination(point + glm::normalize(away) * clearance, 0);
    } else
        agent->SetDestination(point, clearance);
    agent->Face(target->Position());
    OnDestinationSet.Raise();
}

bool AnimalAIControl::HasArrived() const
{
    return !agent->IsWalking();
}

void AnimalAIControl::OnCreate()
{
    agent = entity().Get<engine::NavAgent>();
}

void AnimalAIControl::OnDisable()
{
    agent->Stop();
}

} // namespace game
