#include "engine/navigation/NavSurvey.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kLookSeconds = 0.5F;
constexpr float kReach = 50;
constexpr float kStepHeight = 0.25F;

} // namespace

void NavSurvey::OnStart()
{
    origin = entity().Position();
    lastSeen = Measure().obstacles;
}

void NavSurvey::OnUpdate()
{
    untilLook -= Time::Delta();
    if (untilLook > 0)
        return;
    untilLook = kLookSeconds;
    // The build has had far longer than it needs. Taking it now, not when it is done, keeps runs repeatable.
    if (building.valid()) {
        mesh = building.get();
        OnMeshChanged.Raise();
    }
    Look();
}

void NavSurvey::Look()
{
    NavMesh::Plan plan = Measure();
    // Only what has stood still since the last look counts, so that a thing on its way across the room rebuilds
    // nothing.
    const std::vector<Solid> seenBefore = std::exchange(lastSeen, plan.obstacles);
    std::erase_if(plan.obstacles,
                  [&](const Solid& solid) { return std::ranges::find(seenBefore, solid) == seenBefore.end(); });
    const bool unchanged = plan.ground == planned.ground && plan.obstacles == planned.obstacles;
    if (unchanged || plan.ground.empty())
        return;
    planned = plan;
    building = std::async(std::launch::async, [plan = std::move(plan)] { return std::make_unique<NavMesh>(plan); });
}

NavMesh::Plan NavSurvey::Measure() const
{
    NavMesh::Plan plan{.height = origin.y, .radius = radius};
    const Vec3 half(kReach, (headroom + kStepHeight) / 2, kReach);
    const Solid space = Solid::Box(origin + kUp * (half.y - kStepHeight), half);
    for (const Collider* collider : Physics::Get().Overlap(space, ground | obstacles)) {
        if (collider->entity().IsWithin(entity()))
            continue;
        if (collider->WorldBounds().max.y > origin.y + kStepHeight)
            plan.obstacles.push_back(collider->WorldShape());
        else if (ground.Contains(collider->entity().layer))
            plan.ground.push_back(collider->WorldShape());
    }
    return plan;
}

} // namespace engine
