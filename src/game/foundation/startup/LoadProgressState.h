#pragma once

#include "game/foundation/startup/IState.h"

namespace game {

class GameStateMachine;
class IPersistentProgressService;
class ISaveLoadService;

/// Reads the save or, for a new game, resets the record in memory; then opens the record's story level.
class LoadProgressState final : public IPayloadedState<bool> {
public:
    LoadProgressState(GameStateMachine& stateMachine, IPersistentProgressService& progressService,
                      ISaveLoadService& saveLoadService)
        : stateMachine(stateMachine), progressService(progressService), saveLoadService(saveLoadService)
    {
    }

    void Enter(bool isNewGame) override;

private:
    void LoadProgressOrInitNew();

    GameStateMachine& stateMachine;
    IPersistentProgressService& progressService;
    ISaveLoadService& saveLoadService;
};

} // namespace game
