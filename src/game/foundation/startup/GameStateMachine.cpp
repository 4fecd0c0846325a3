/*
 * Builds one object of each state, keyed by its type, and switches between them. Enter in the
 * header calls ChangeState, which exits the old state and hands back the new one for the typed
 * Enter call.
 */
#include "game/foundation/startup/GameStateMachine.h"

#include "game/foundation/services/IGameFactory.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/startup/BootstrapState.h"
#include "game/foundation/startup/GameLoopState.h"
#include "game/foundation/startup/LoadLevelState.h"
#include "game/foundation/startup/LoadProgressState.h"
#include "game/foundation/startup/MenuState.h"

namespace game {

template <typename State, typename... Args>
void GameStateMachine::Add(Args&... args)
{
    // The static_cast in Enter relies on this: the object under a type's key is of exactly that
    // type.
    states[typeid(State)] = std::make_unique<State>(args...);
}

GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& curtain, AllServices& services,
                                   const GameSetup& setup)
{
    // First, because making it registers the services that the others are given.
    Add<BootstrapState>(*this, sceneLoader, services, setup);
    auto& progress = *AllServices::Single<IPersistentProgressService>();
    auto& saveLoad = *AllServices::Single<ISaveLoadService>();
    Add<MenuState>(*this, sceneLoader, curtain);
    Add<LoadProgressState>(*this, progress, saveLoad);
    Add<LoadLevelState>(*this, sceneLoader, curtain, *AllServices::Single<IGameFactory>(), progress);
    Add<GameLoopState>(saveLoad);
}

IExitableState& GameStateMachine::ChangeState(std::type_index type)
{
    if (activeState)
        activeState->Exit();
    // Set before the new state's Enter runs, because that may itself enter another state, as
    // LoadProgressState does, and must then be the one exited.
    activeState = states.at(type).get();
    return *activeState;
}

} // namespace game
