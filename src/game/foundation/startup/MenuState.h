#pragma once

#include "engine/core/Object.h"
#include "game/foundation/startup/IState.h"

namespace game {

class GameStateMachine;
class LoadingCurtain;
class SceneLoader;

/// A start menu in a scene of its own. The game does not go this way: its menu opens over the saved room.
class MenuState final : public engine::Object, public IState {
public:
    MenuState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain)
        : stateMachine(stateMachine), sceneLoader(sceneLoader), loadingCurtain(loadingCurtain)
    {
    }

    void Enter() override;

private:
    void ButtonsActivate();

    GameStateMachine& stateMachine;
    SceneLoader& sceneLoader;
    LoadingCurtain& loadingCurtain;
};

} // namespace game
