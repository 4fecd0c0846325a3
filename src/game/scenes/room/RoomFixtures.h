#pragma once

#include "engine/core/Json.h"
#include "game/foundation/EngineNames.h"
#include "game/tasks/RoomRoles.h"

namespace game {

// The parts of a floor that stay where they are. `origin` is the floor's origin in the world.

/// The "shapes" and the "furniture", drawn as one.
void AddArchitecture(Entity& parent, const engine::Json& floor, Vec3 origin);
/// The "lights" that are always on.
void AddFixedLights(Entity& parent, const engine::Json& floor, Vec3 origin);
/// The "walls" that plants hang on.
void AddPlantWalls(Entity& parent, const engine::Json& floor, Vec3 origin);
/// The "zones" of sunlight and humidity.
void AddZones(Entity& parent, const engine::Json& floor, Vec3 origin);
/// The "places" that tasks count things in.
void AddPlaces(Entity& parent, const engine::Json& floor, Vec3 origin, RoomRoles& roles);

} // namespace game
