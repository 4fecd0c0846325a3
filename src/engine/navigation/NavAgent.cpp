#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavSurvey.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace engine {
namespace {

/// A corner this near across the floor, in units, counts as reached.
constexpr float kCornerReach = 0.15F;
/// A hop passes this high above the middle of the straight way.
constexpr float kHopHeight = 0.6F;
/// The body's half width, as a share of the distance the mesh keeps it from what stands round it, so that a way the
/// mesh leads along never touches anything.
constexpr float kBodyShare = 0.4F;
/// What is lower than this above its feet, as a rug, it walks over.
constexpr float kStepHeight = 0.25F;
/// The mesh takes in what has been put down within about a second; waiting longer, it gives up the way.
constexpr float kLongestWait = 3;

float LevelDistance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

void NavAgent::SetDestination(Vec3 point, float stoppingDistance)
{
    destination = point;
    closeEnough = stoppingDistance;
    lookTarget.reset();
    FindPath();
}

void NavAgent::HopTo(Vec3 point)
{
    destination.reset();
    path = {point, (entity().Position() + point) / 2.0F + kUp * kHopHeight};
    hopping = true;
}

void NavAgent::Stop()
{
    destination.reset();
    path.clear();
    hopping = false;
    waited = 0;
}

bool NavAgent::IsCrowdedOut() const
{
    const Vec3 position = entity().Position();
    const auto place = survey->Mesh() ? survey->Mesh()->Nearest(position) : std::nullopt;
    return place && position.y - place->y < kCornerReach && LevelDistance(*place, position) > survey->radius;
}

void NavAgent::OnCreate()
{
    survey = entity().Get<NavSurvey>();
    survey->OnMeshChanged.Subscribe(this, &NavAgent::FindPath);
}

void NavAgent::OnUpdate()
{
    if (path.empty()) {
        if (lookTarget && TurnToward(*lookTarget) == 0)
            lookTarget.reset();
        return;
    }
    // It slows down for a sharp turn rather than swing wide into the furniture.
    const float pace = speed * Clamp01(std::cos(glm::radians(TurnToward(path.back()))));
    const Vec3 position = entity().Position();
    const Vec3 way = path.back() - position;
    const Vec3 next = position + NormalizedOrZero(way) * std::min(pace * Time::Delta(), glm::length(way));
    if (!hopping && WouldWalkInto(next)) {
        waited += Time::Delta();
        if (waited > kLongestWait)
            Stop();
        return;
    }
    waited = 0;
    entity().SetPosition(next);
    if (const Vec3 reached = entity().Position(); LevelDistance(reached, path.back()) < kCornerReach) {
        entity().SetPosition({reached.x, path.back().y, reached.z});
        path.pop_back();
    }
    if (path.empty() || IsCloseEnough())
        Stop();
}

void NavAgent::FindPath()
{
    if (!destination || !survey->Mesh())
        return;
    const Vec3 position = entity().Position();
    hopping = false;
    waited = 0;
    path = survey->Mesh()->FindPath(position, *destination);
    std::ranges::reverse(path);
    while (!path.empty() && LevelDistance(position, path.back()) < kCornerReach)
        path.pop_back();
    if (path.empty() || IsCloseEnough())
        Stop();
}

bool NavAgent::WouldWalkInto(Vec3 next) const
{
    const float half = survey->radius * kBodyShare;
    const auto touched = [&](Vec3 feet) {
        std::vector<Collider*> found =
            Physics::Get().Overlap(Solid::Sphere(feet + kUp * (kStepHeight + half), half), survey->obstacles);
        std::erase_if(found, [&](const Collider* other) { return other->entity().IsWithin(entity()); });
        return found;
    };
    const std::vector<Collider*> here = touched(entity().Position());
    return std::ranges::any_of(touched(next),
                               [&](const Collider* ahead) { return std::ranges::find(here, ahead) == here.end(); });
}

bool NavAgent::IsCloseEnough() const
{
    return destination && LevelDistance(entity().Position(), *destination) < closeEnough;
}

float NavAgent::TurnToward(Vec3 point)
{
    const Vec3 way = point - entity().Position();
    const float yaw = entity().Euler().y;
    const float needed = DeltaAngle(yaw, glm::degrees(std::atan2(way.x, way.z)));
    const float turn = std::clamp(needed, -turnSpeed * Time::Delta(), turnSpeed * Time::Delta());
    entity().SetEuler({0, yaw + turn, 0});
    return std::abs(needed - turn);
}

} // namespace engine
