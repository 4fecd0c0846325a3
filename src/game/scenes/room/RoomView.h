#pragma once

#include "engine/core/Json.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// The rig that the player steers, with the camera that follows it, from a room file's "camera". Returns the rig.
Entity& AddCamera(Entity& root, const engine::Json& camera, Vec3 center);
/// The sun, the ambient light and the background, from a room file's "light".
void AddLighting(Entity& root, const engine::Json& light, float groundHeight);

} // namespace game
