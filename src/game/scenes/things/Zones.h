#pragma once

#include "engine/physics/Solid.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/Humidity.h"
#include "game/foundation/assets/Sunlight.h"

namespace game {

class EnvironmentHumidity;
class EnvironmentSunlight;

// A child of `parent` with the zone, in the parent's space. The decal has the zone's outline, seen from above.
EnvironmentSunlight& AddZone(Entity& parent, const engine::Solid& shape, Sunlight level);
EnvironmentHumidity& AddZone(Entity& parent, const engine::Solid& shape, Humidity level);

} // namespace game
