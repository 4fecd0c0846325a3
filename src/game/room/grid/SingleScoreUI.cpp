/*
 * Shows the score while the ghost is up, then sees itself off when the ghost stops.
 */
#include "game/room/grid/SingleScoreUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/room/grid/PlacementGhost.h"

namespace game {

void SingleScoreUI::UpdateText(int plantScore) const
{
    scoreText->text = "+" + std::to_string(plantScore);
}

void SingleScoreUI::OnCreate()
{
    placementGhost->OnStopShowingPlacementGhost.Subscribe(this, &SingleScoreUI::Fade);
}

void SingleScoreUI::Fade()
{
    constexpr float kLingerSeconds = 2;
    // Another placement may end while this label is still fading, and must not start the fade
    // again.
    placementGhost->OnStopShowingPlacementGhost.Unsubscribe(this);
    Animate(entity()).Wait(scoreMoveDuration / 2).FadeTo(0, scoreMoveDuration / 2);
    // With a duration of 1, it rises for one second, fades in the second half of it, and is
    // destroyed three seconds after the rise.
    Animate(entity()).MoveYTo(entity().Position().y + scoreMoveOffsetY, scoreMoveDuration, easing).Then([this] {
        entity().DestroyAfter(scoreMoveDuration + kLingerSeconds);
    });
}

} // namespace game
