#pragma once

#include "game/foundation/startup/GameSetup.h"
#include "game/foundation/startup/IRoutineRunner.h"

namespace game {

/// Loads scenes by name. A scene that fails to load throws out of the frame, which ends the program.
class SceneLoader {
public:
    SceneLoader(IRoutineRunner& routineRunner, SceneSource scenes)
        : routineRunner(routineRunner), scenes(std::move(scenes))
    {
    }

    /// `onLoaded`, which may be empty, is called on a later frame. A load that is still under way is given up.
    void Load(const std::string& name, std::function<void()> onLoaded = {});

private:
    IRoutineRunner& routineRunner;
    SceneSource scenes;
    engine::JobHandle waiting;
};

} // namespace game
