/*
 * Turns its entity a full circle at constant speed, so that each restart joins on without a jump.
 */
#include "game/room/decoration/FanProp.h"

#include "engine/tween/Tween.h"

namespace game {

void FanProp::OnStart()
{
    Animate(entity()).LocalRotateBy({-360, 0, 0}, time, engine::Ease::Linear).Repeat(engine::Loop::Restart);
}

} // namespace game
