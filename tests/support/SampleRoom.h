#pragma once

#include "engine/core/Math.h"
#include "game/foundation/assets/PlantName.h"

namespace engine {
class Entity;
}

namespace support {

/// A furnished room with six lamps lit, plants and a camera on it: things to draw, without the game's behaviour.
engine::Entity& AddSampleRoom(engine::Entity& parent);
/// A plant in its first skin, in a pot.
engine::Entity& AddSamplePlant(engine::Entity& parent, game::PlantName name, engine::Vec3 position);

} // namespace support
