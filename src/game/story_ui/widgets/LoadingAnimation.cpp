/*
 * Counts down by the frame time and shows the next picture at zero, wrapping from the last to the
 * first.
 */
#include "game/story_ui/widgets/LoadingAnimation.h"

#include "engine/core/Time.h"

namespace game {

void LoadingAnimation::OnUpdate()
{
    frameTimer -= engine::Time::Delta();
    if (frameTimer > 0)
        return;
    // Added, not reset, to keep the overshoot: at -0.05 with a rate of 0.2 the next picture is due
    // in 0.15 seconds.
    frameTimer += frameRate;
    currentFrame = (currentFrame + 1) % loadingFrames.size();
    ShowFrame();
}

void LoadingAnimation::ShowFrame() const
{
    for (std::size_t i = 0; i < loadingFrames.size(); ++i)
        loadingFrames[i]->SetActive(i == currentFrame);
}

} // namespace game
