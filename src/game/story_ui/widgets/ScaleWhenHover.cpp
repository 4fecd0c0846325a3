/*
 * Grows the element over a short time and sets it back at once.
 */
#include "game/story_ui/widgets/ScaleWhenHover.h"

#include "engine/tween/Tween.h"

namespace game {

namespace {

constexpr float kHoverScale = 1.1F;
constexpr float kDuration = 0.2F;

} // namespace

void ScaleWhenHover::ActivateButton()
{
    Animate(entity()).ScaleTo(kHoverScale, kDuration);
}

void ScaleWhenHover::DeactivateButton() const
{
    // Tweens still running are completed before the reset, or the growth would go on after it and
    // leave the element large.
    engine::Tween::CompleteAllOf(entity());
    entity().SetLocalScale(1);
}

} // namespace game
