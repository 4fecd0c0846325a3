/*
 * Saves the progress on entry, which LoadLevelState brings about once the room's components have
 * read their state from the record.
 */
#pragma once

#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/startup/IState.h"

namespace game {

/// A room is being played.
class GameLoopState final : public IState {
public:
    explicit GameLoopState(ISaveLoadService& saveLoadService) : saveLoadService(saveLoadService) {}

    void Enter() override { saveLoadService.SaveProgress(); }

private:
    ISaveLoadService& saveLoadService;
};

} // namespace game
