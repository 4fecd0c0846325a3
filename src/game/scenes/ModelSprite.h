#pragma once

#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"

namespace game {

/// The picture of the model that a content file refers to. Both are made when the picture is first drawn.
engine::Sprite ModelSprite(const engine::Json& reference, int size);

} // namespace game
