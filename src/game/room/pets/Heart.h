#pragma once

#include "engine/tween/Ease.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Shows a clone of the template, which rises by `height` and is destroyed a while after it has stopped.
Entity& RaiseHeart(engine::Component& pet, const Entity& heartTemplate, float height, float seconds, engine::Ease ease);
/// The same, fading out over the second half of its rise.
void RaiseFadingHeart(engine::Component& pet, const Entity& heartTemplate, float height, float seconds,
                      engine::Ease ease);

} // namespace game
