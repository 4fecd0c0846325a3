#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/assets/ModelTemplate.h"
#include "game/foundation/assets/PlantSize.h"

namespace game {

/// The plant in a plain grower's pot of its size, rendered when first drawn. A plant takes its room pot at random
/// only when it is taken out, so its pictures show none of those pots.
engine::Sprite PottedPicture(ModelTemplate plant, PlantSize size);
/// The same picture in greys.
engine::Sprite GreyPicture(engine::Sprite picture);

} // namespace game
