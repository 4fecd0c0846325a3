/*
 * Works out the position afresh each frame from the clock and the starting place, so that no error
 * adds up.
 */
#include "game/room/decoration/LightMotion.h"

#include "engine/core/Time.h"

namespace game {

void LightMotion::OnUpdate()
{
    // With a cycle of 20 seconds, second 25 gives 0.25 before the offset.
    const Vec2 phase = glm::fract(static_cast<float>(engine::Time::Now()) / m_cycleDurationXZ) + m_movementTimeOffsetXZ;
    const Vec2 drift =
        Vec2(m_movementPathX.Evaluate(phase.x), m_movementPathZ.Evaluate(phase.y)) * m_movementMagnitudeXZ;
    entity().SetPosition(m_initialPosition + Vec3(drift.x, 0, drift.y));
}

} // namespace game
