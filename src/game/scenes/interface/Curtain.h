#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class LoadingCurtain;

LoadingCurtain& BuildCurtain(Entity& parent);

} // namespace game
