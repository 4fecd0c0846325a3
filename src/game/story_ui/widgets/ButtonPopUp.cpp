/*
 * Plays a short shrink and return on the target at each click of the button, if one is set.
 */
#include "game/story_ui/widgets/ButtonPopUp.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonPopUp::OnStart()
{
    // Read once, before any click, so that a click in mid-animation still returns to the resting
    // size. A scale of 2 dips to 1.9.
    scale = Target().LocalScale().x;
    if (button)
        button->OnClick.Subscribe(this, &ButtonPopUp::ButtonClick);
}

void ButtonPopUp::ButtonClick()
{
    constexpr float kSquash = 0.95F;
    Animate(Target())
        .ScaleTo(scale * kSquash, 0.05F, engine::Ease::InOutSine)
        .ScaleTo(scale, 0.1F, engine::Ease::InOutSine);
}

} // namespace game
