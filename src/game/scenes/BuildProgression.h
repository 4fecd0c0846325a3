#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Adds the ProgressManager and the CollectionManager of the level that the loading scene belongs to.
void BuildProgression(Entity& root);

} // namespace game
