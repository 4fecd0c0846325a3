/*
 * Stores the new state before logging it, since the logged name is read back through the state
 * queries.
 */
#include "game/foundation/startup/GameManager.h"

#include "engine/core/Log.h"

namespace game {

void GameManager::SetState(State newState)
{
    state = newState;
    engine::Log::Info(isMainMenu() ? "MainMenu" : isGamePlaying() ? "GamePlaying" : "GamePaused");
}

} // namespace game
