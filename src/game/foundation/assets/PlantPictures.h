#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/assets/ModelTemplate.h"
#include "game/foundation/assets/PlantSize.h"

#include <cstdint>

namespace game {

/// The plant in one of the floor pots of its size (`potChoice` may be any number), rendered when first drawn.
engine::Sprite PottedPicture(ModelTemplate plant, PlantSize size, std::uint32_t potChoice);
/// The same picture in greys.
engine::Sprite GreyPicture(engine::Sprite picture);

} // namespace game
