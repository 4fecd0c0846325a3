#pragma once

#include "engine/core/Json.h"
#include "game/scenes/things/Thing.h"
#include "game/tasks/RoomRoles.h"

namespace game {

/// Makes the working thing that an entry describes, such as {"lamp": "floor_lamp", "on": false}, at one place. Without
/// a "name" it is named after its model. A box is left empty.
Entity& AddThing(Entity& parent, const engine::Json& entry, Vec3 position, float yaw);

/// The member of an entry that names its model.
engine::Json ModelOf(const engine::Json& entry);

/// Makes all that a list of entries describes, the contents of its boxes included, and notes their roles. `origin` is
/// the floor's origin in the parent's space.
void AddThings(Entity& parent, const std::vector<engine::Json>& entries, Vec3 origin, RoomRoles& roles);

} // namespace game
