#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class LoadingCurtain;

/// With the notices about the save, which live as long as the curtain does.
LoadingCurtain& BuildCurtain(Entity& parent);

} // namespace game
