/*
 * Spawns hearts and animates them through the pet's component.
 */
#include "game/room/pets/Heart.h"

#include "engine/tween/Tween.h"

namespace game {

Entity& RaiseHeart(engine::Component& pet, const Entity& heartTemplate, float height, float seconds, engine::Ease ease)
{
    Entity& heart = heartTemplate.Spawn();
    // With 1.2 seconds, the heart stops at 1.2 and is destroyed 2.2 later.
    pet.Animate(heart).MoveYTo(heart.Position().y + height, seconds, ease).Then([&heart, seconds] {
        heart.DestroyAfter(seconds + 1);
    });
    return heart;
}

void RaiseFadingHeart(engine::Component& pet, const Entity& heartTemplate, float height, float seconds,
                      engine::Ease ease)
{
    // Runs beside the rise: 0.6 seconds' wait, then 0.6 of fading.
    pet.Animate(RaiseHeart(pet, heartTemplate, height, seconds, ease)).Wait(seconds / 2).FadeTo(0, seconds / 2);
}

} // namespace game
