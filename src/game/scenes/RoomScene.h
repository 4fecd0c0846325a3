#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Builds the whole scene of a level: the room, its managers and its interface. The loading scene's name tells the
/// level, and whether it is played for the story or as a creative room.
void BuildRoomScene(Entity& root);

} // namespace game
