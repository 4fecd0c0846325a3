#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

class NavSurvey;

/// Walks its entity, forward axis first, over the mesh of the NavSurvey on the same entity. Disabled, it stands still
/// and keeps its destination. Something new in its way that the mesh has not yet taken in, such as a pot just set down,
/// it does not walk into: it waits before it for the mesh that leads round it, and gives up the way if none comes.
class NavAgent final : public Component {
public:
    /// It goes as near as it can, finds a new way whenever the mesh changes, and waits while there is no mesh yet.
    void SetDestination(Vec3 point, float stoppingDistance = 0);
    /// Leaves the mesh for a place close by and a little higher. The next destination leads it down again.
    void HopTo(Vec3 point);
    void Stop();
    /// Once it stands, it turns on the spot to face the point.
    void Face(Vec3 point) { lookTarget = point; }

    bool IsWalking() const { return !path.empty(); }
    /// Something has been put where it stands on the floor.
    bool IsCrowdedOut() const;

    float speed = 2;       ///< Units a second.
    float turnSpeed = 260; ///< Degrees a second.

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FindPath();
    bool IsCloseEnough() const;
    /// Whether a step to `next` would take it into something that it does not stand in already.
    bool WouldWalkInto(Vec3 next) const;
    /// Returns the angle that is still to turn.
    float TurnToward(Vec3 point);

    Ref<NavSurvey> survey;
    std::optional<Vec3> destination;
    std::optional<Vec3> lookTarget;
    float closeEnough = 0;
    bool hopping = false;
    float waited = 0;       ///< Seconds it has stood before something in its way.
    std::vector<Vec3> path; ///< The next corner is the last.
};

} // namespace engine
