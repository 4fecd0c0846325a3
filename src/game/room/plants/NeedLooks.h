#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/assets/Humidity.h"
#include "game/foundation/assets/Sunlight.h"

// How a plant's needs are pictured and named.
namespace game {

engine::Sprite IconOf(Sunlight need);
engine::Sprite IconOf(Humidity need);
/// Translation keys.
const char* KeyOf(Sunlight need);
const char* KeyOf(Humidity need);

} // namespace game
