#pragma once

#include "game/foundation/startup/GameStateMachine.h"
#include "game/foundation/startup/SceneLoader.h"

namespace game {

/// Everything that lasts from start-up to the end: the services, the scene loader and the state machine.
class Game {
    AllServices services;
    SceneLoader sceneLoader;

public:
    Game(IRoutineRunner& routineRunner, LoadingCurtain& curtain, const GameSetup& setup)
        : sceneLoader(routineRunner, setup.scenes), StateMachine(sceneLoader, curtain, services, setup)
    {
    }

    GameStateMachine StateMachine;
};

} // namespace game
