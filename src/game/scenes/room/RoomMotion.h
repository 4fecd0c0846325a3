#pragma once

#include "engine/core/Json.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Sets a thing in motion as its entry's "moves" describe, if it has any. `variety` keeps copies out of step.
void AddMotion(Entity& thing, const engine::Json& entry, float variety);

} // namespace game
