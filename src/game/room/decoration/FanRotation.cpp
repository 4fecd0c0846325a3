/*
 * Adds a turn in proportion to each frame's time, which keeps the speed independent of the frame
 * rate.
 */
#include "game/room/decoration/FanRotation.h"

#include "engine/core/Time.h"

namespace game {

void FanRotation::OnUpdate()
{
    // Normalizing keeps rounding errors from building up over many frames.
    entity().SetLocalRotation(
        glm::normalize(entity().LocalRotation() * engine::FromEuler(rotationSpeed * engine::Time::Delta())));
}

} // namespace game
