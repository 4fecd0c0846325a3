#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// The parents that a room's things go under, all at the origin.
struct RoomFrame {
    Entity& map;         ///< Fixed and carriable things, floors included.
    Entity& environment; ///< More carriable things: the creative items.
    Entity& zones;       ///< Has the EnvironmentManager. Give each floor's fixed zones a parent of their own below it.
    Entity& plants;      ///< Has the PlantsOnSceneCollection.
};

/// Adds those parents and the components that every room plays with: MovementSystem with its gizmo,
/// PlantCreatingSystem, PlantsOnSceneCollection, TotalScoreCalculator and EnvironmentManager. In a two-floor room, set
/// the MovementSystem's `secondFloor` (`root.FindInChildren<MovementSystem>()`); both floors must start active.
RoomFrame AddRoomFrame(Entity& root);

} // namespace game
