#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// A potting corner played in the grid placement mode, from content/rooms/grid.json. No room of the story uses it.
void BuildGridScene(Entity& root);

} // namespace game
