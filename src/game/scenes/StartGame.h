#pragma once

#include "game/foundation/startup/GameSetup.h"

namespace game {

/// Starts the game on the running engine, on the player's files; its first room loads over the next frames. If a room
/// fails to load, the frame throws with a message for the player, and the save stays as it was.
void StartGame(const std::string& saveFolder);

/// The two halves of the above, for a caller that changes something in between.
GameSetup StandardSetup(const std::string& saveFolder);
void StartGame(GameSetup setup);

} // namespace game
