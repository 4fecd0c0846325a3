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

    /// Whether the load waits while the graphics driver is readied, which a room's first frames would stall on.
    enum class Start { AtOnce, AfterWarmUp };

    /// `onLoaded`, which may be empty, is called on a later frame. A load that is still under way is given up.
    void Load(const std::string& name, std::function<void()> onLoaded = {}, Start start = Start::AtOnce);

private:
    IRoutineRunner& routineRunner;
    SceneSource scenes;
    engine::JobHandle waiting;
};

} // namespace game
