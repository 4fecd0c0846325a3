/*
 * A click raises the event that isDog selects, fires the animator's trigger and sends up a fading
 * heart.
 */
#include "game/room/pets/InteractableCat.h"

#include "engine/animation/Animator.h"
#include "game/room/pets/Heart.h"

namespace game {

void InteractableCat::OnPointerClick(const engine::PointerEvent&)
{
    (isDog ? OnDogInteracted : OnCatInteracted).Raise();
    animator->SetTrigger("IsInteracted");
    RaiseFadingHeart(*this, *heartTemplate, heartMoveOffsetY, heartMoveDuration, easing);
}

} // namespace game
