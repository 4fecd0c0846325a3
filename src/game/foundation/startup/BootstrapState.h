#pragma once

#include "game/foundation/startup/IState.h"

namespace game {

class AllServices;
struct GameSetup;
class GameStateMachine;
class SceneLoader;

/// The first state. Making it registers the services and reads the translations.
class BootstrapState final : public IState {
public:
    BootstrapState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, AllServices& services,
                   const GameSetup& setup);

    void Enter() override;

private:
    void RegisterServices(AllServices& services, const GameSetup& setup);

    GameStateMachine& stateMachine;
    SceneLoader& sceneLoader;
};

} // namespace game
