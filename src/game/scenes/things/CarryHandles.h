#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class CarryGizmo;

/// The carry gizmo, on a canvas of its own below the rest of the interface.
CarryGizmo& AddCarryHandles(Entity& parent);

} // namespace game
