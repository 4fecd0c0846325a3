#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Adds a scene's sound effects, music and mute switches, and its background sounds by their names in
/// content/sound/ambience.
void BuildSound(Entity& root, const std::vector<std::string>& ambiences = {});

} // namespace game
