/*
 * Plays short scale animations for interface elements. Each one first kills the tweens already on
 * the target, so that no two pull at its scale at once.
 */
#include "game/progression/score/Bounces.h"

namespace game {

using engine::Ease;
using engine::Tween;

void Bump(engine::Component& owner, engine::Entity& target)
{
    Tween::KillAllOf(target);
    owner.Animate(target)
        .ScaleTo(0.9F, 0.05F, Ease::InOutSine)
        .ScaleTo(1.1F, 0.1F, Ease::InOutSine)
        .ScaleTo(1, 0.1F, Ease::InOutSine);
}

Tween Spring(engine::Component& owner, engine::Entity& target, std::function<void()> atSmallest)
{
    Tween::KillAllOf(target);
    // Lasts 0.8 seconds in all: atSmallest is called after the first 0.1, at a tenth of full size.
    return owner.Animate(target)
        .ScaleTo(0.1F, 0.1F, Ease::InOutSine)
        .Then(std::move(atSmallest))
        .ScaleTo(1.2F, 0.5F, Ease::OutExpo)
        .ScaleTo(0.9F, 0.1F, Ease::InOutSine)
        .ScaleTo(1, 0.1F, Ease::InOutSine);
}

Tween Rescale(engine::Component& owner, engine::Entity& target, float scale, float seconds)
{
    Tween::KillAllOf(target);
    return owner.Animate(target).ScaleTo(scale, seconds);
}

} // namespace game
