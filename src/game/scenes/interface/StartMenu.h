#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// All of the scene "Menu".
void BuildStartMenu(Entity& root);

} // namespace game
