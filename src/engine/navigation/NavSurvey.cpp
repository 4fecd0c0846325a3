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

bool IsSame(const Solid& a, const Solid& b)
{
    return a.center == b.center && a.halfExtents == b.halfExtents && a.rotation == b.rotation && a.radius == b.radius;
}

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
    const std::vector<Solid> seenBefore = std::exchange(lastSeen, plan.obstacles);
    std::erase_if(plan.obstacles, [&](const Solid& solid) {
        return std::ranges::none_of(seenBefore, [&](const Solid& before) { return IsSame(solid, before); });
    });
    const bool unchanged = std::ranges::equal(plan.ground, planned.ground, IsSame) &&
                           std::ranges::equal(plan.obstacles, planned.obstacles, IsSame);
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
