#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// The little jolt of a counter that has been hit. It takes the place of whatever `target` was doing.
void Bump(engine::Component& owner, engine::Entity& target);

/// A button announces itself: it ducks, `atSmallest` is called, and it springs back. Returns the tween, to go on with.
engine::Tween Spring(engine::Component& owner, engine::Entity& target, std::function<void()> atSmallest);

/// Stops whatever `target` was doing and takes it to this scale.
engine::Tween Rescale(engine::Component& owner, engine::Entity& target, float scale, float seconds);

} // namespace game
