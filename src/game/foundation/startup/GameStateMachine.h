#pragma once

#include "game/foundation/services/AllServices.h"
#include "game/foundation/startup/IState.h"

#include <map>
#include <typeindex>

namespace game {

struct GameSetup;
class LoadingCurtain;
class SceneLoader;

class IGameStateMachine : public IService {};

/// Keeps one of each state, and which is active. Once the game runs, only the Loader enters states.
class GameStateMachine final : public IGameStateMachine {
public:
    /// Fills `services` too.
    GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& curtain, AllServices& services, const GameSetup& setup);

    /// Exits the active state first, even if it is the same one.
    template <std::derived_from<IExitableState> State, typename... Payload>
    void Enter(Payload... payload)
    {
        static_cast<State&>(ChangeState(typeid(State))).Enter(std::move(payload)...);
    }

private:
    template <typename State, typename... Args>
    void Add(Args&... args);
    IExitableState& ChangeState(std::type_index type);

    std::map<std::type_index, std::unique_ptr<IExitableState>> states;
    IExitableState* activeState = nullptr;
};

} // namespace game
