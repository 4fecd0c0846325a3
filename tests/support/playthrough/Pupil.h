#pragma once

#include "engine/input/Devices.h"
#include "game/story_ui/tutorial/TutorialStep.h"
#include "support/playthrough/Gardener.h"

namespace support {

/// The part of the player that does as the tutorial says, and insists on seeing each hint first. Throws Stuck.
class Pupil {
public:
    Pupil(Mover& mover, Gardener& gardener) : mover(mover), gardener(gardener), host(mover.host) {}

    /// From the first hint to the one that asks for the bar to be filled a second time. An `interruption` comes
    /// between each hint and the deed, and the hint must still be there after it.
    void LearnTheControls(const std::function<void()>& interruption = {});
    void LearnToChangeFloors();

    /// Waits until that hint is on the screen.
    void Read(game::TutorialStep step);
    /// Waits until the tutorial has come to that step and has put its panel away.
    void AwaitEndAt(game::TutorialStep step);

private:
    void Follow(game::TutorialStep step);
    /// Opens the choice if it is closed.
    void SelectCards(int count);
    /// Both ways, with whatever the player holds.
    void MoveCamera(game::TutorialStep step);

    Mover& mover;
    Gardener& gardener;
    TestHost& host;
};

} // namespace support
