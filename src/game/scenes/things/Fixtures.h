#pragma once

#include "engine/core/Bounds.h"
#include "game/foundation/assets/Humidity.h"
#include "game/foundation/assets/Sunlight.h"
#include "game/scenes/things/Thing.h"

// What stays where it is. Boxes are in world space.
namespace game {

/// Its "surface" volumes carry things; its "block" volumes, and its "body" up to its lowest surface, keep them out.
/// It is outlined while it keeps a carried thing from being set down.
Entity& AddFurniture(Entity& parent, const Thing& thing);
/// The same for the room's own floors and walls, which have no outline of their own: a refusal outlines the box of
/// the part in its way.
Entity& AddShell(Entity& parent, const Thing& thing);
/// The drawing of a piece made by AddShell or AddFurniture, without its volumes.
Entity& LookOf(const Entity& shell);
/// Unseen: things stand on its top. A floor needs one.
Entity& AddSurface(Entity& parent, const engine::Bounds& box);
/// Unseen: nothing is set down in it. A wall needs one.
Entity& AddBlock(Entity& parent, const engine::Bounds& box);
/// Unseen: a thing must touch one to be set down. One to a floor, wall to wall and up to the ceiling.
Entity& AddBoundary(Entity& parent, const engine::Bounds& box);
/// Unseen: a collider for a task to count things in.
Entity& AddTaskZone(Entity& parent, const engine::Bounds& box);

/// A stretch of wall that plants hang on. `face` is flat: it lies in the wall's visible plane, and should start a
/// little above the floor. `facing` is the axis that points into the room.
Entity& AddPlantWall(Entity& parent, const engine::Bounds& face, Vec3 facing);

/// A fixed zone with its decal. An inner zone holds over every other. `parent` must lie under RoomFrame::zones.
Entity& AddSunlightZone(Entity& parent, const engine::Bounds& box, Sunlight level, bool inner = false);
Entity& AddHumidityZone(Entity& parent, const engine::Bounds& box, Humidity level, bool inner = false);

} // namespace game
