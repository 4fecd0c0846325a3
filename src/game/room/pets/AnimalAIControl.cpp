#include "game/room/pets/AnimalAIControl.h"

#include "engine/navigation/NavAgent.h"

namespace game {
namespace {

/// From its middle, as far as it stops from what it walks after: its nose stays clear of a bowl or a bed held there,
/// which could not be set down over it.
constexpr float kNoseLength = 2.3F;

} // namespace

void AnimalAIControl::SetDestination(Vec3 point)
{
    if (!IsActiveAndEnabled())
        return;
    destination = point;
    agent->SetDestination(point, target ? kNoseLength : 0);
    if (target)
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
