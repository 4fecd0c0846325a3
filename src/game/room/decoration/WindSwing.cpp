/*
 * Poses the entity each frame from its starting angles plus smooth noise, so that no drift builds
 * up.
 */
#include "game/room/decoration/WindSwing.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void WindSwing::OnUpdate()
{
    entity().SetLocalEuler(baseAngles +
                           swing * engine::PerlinNoise((static_cast<float>(engine::Time::Now()) + offset) * speed));
}

} // namespace game
