#pragma once

#include "game/foundation/startup/IState.h"

#include <string>

namespace game {

class GameStateMachine;
class IGameFactory;
class IPersistentProgressService;
class LoadingCurtain;
class SceneLoader;

/// Every change of room: the curtain falls, the scene loads, and its components take their state from the save.
class LoadLevelState final : public IPayloadedState<std::string> {
public:
    LoadLevelState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain,
                   IGameFactory& gameFactory, IPersistentProgressService& progressService)
        : stateMachine(stateMachine),
          sceneLoader(sceneLoader),
          loadingCurtain(loadingCurtain),
          gameFactory(gameFactory),
          progressService(progressService)
    {
    }

    void Enter(std::string sceneName) override;
    void Exit() override;

private:
    void OnLoaded();

    GameStateMachine& stateMachine;
    SceneLoader& sceneLoader;
    LoadingCurtain& loadingCurtain;
    IGameFactory& gameFactory;
    IPersistentProgressService& progressService;
};

} // namespace game
