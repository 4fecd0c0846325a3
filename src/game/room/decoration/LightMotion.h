#pragma once

#include "game/foundation/EngineNames.h"
#include "game/room/decoration/Curve.h"

namespace game {

/// Drifts its entity about its starting place, along one curve in x and another in z.
class LightMotion final : public engine::Component {
public:
    /// Seconds to a cycle.
    Vec2 m_cycleDurationXZ{20};
    /// Over one cycle, from 0 to 1.
    Curve m_movementPathX;
    Curve m_movementPathZ;
    Vec2 m_movementMagnitudeXZ{1};
    Vec2 m_movementTimeOffsetXZ{0};

private:
    void OnCreate() override { m_initialPosition = entity().Position(); }
    void OnUpdate() override;

    Vec3 m_initialPosition;
};

} // namespace game
