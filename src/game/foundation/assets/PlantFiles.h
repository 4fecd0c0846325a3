#pragma once

#include "game/foundation/assets/ObjectSO.h"

namespace engine {
class Json;
}

namespace game {

class OrganReader;

/// Reads a file of plants/kinds. Models and pictures are made later, when they are first needed.
ObjectSO ReadPlant(PlantName name, const engine::Json& file, const OrganReader& organs);

/// From a member's name in a content file. Throws ContentError for any other text.
PlantName ReadPlantName(const engine::Json& name);

} // namespace game
