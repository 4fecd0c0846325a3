/*
 * Starts at one pose and tweens by the difference to the other and back, slowing at both ends.
 */
#include "game/room/decoration/FanBody.h"

#include "engine/tween/Tween.h"

namespace game {

void FanBody::OnStart()
{
    entity().SetLocalEuler(from);
    Animate(entity()).LocalRotateBy(to - from, time, engine::Ease::InOutSine).Repeat(engine::Loop::BackAndForth);
}

} // namespace game
