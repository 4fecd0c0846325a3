#pragma once

#include "game/foundation/EngineNames.h"
#include "game/tasks/RoomRoles.h"

#include <string>
#include <vector>

namespace game {

/// One storey of a built room.
struct RoomFloor {
    /// The world height of its ground.
    float ground = 0;
    /// Everything that stands on the floor, but for its zones and its plants.
    Ref<Entity> contents;
    /// The parent of its carriable things.
    Ref<Entity> things;
    Ref<Entity> boundary;
    /// What closes the floor below in while this one is shown; may be empty.
    Ref<Entity> outside;
    /// Where the camera rig goes when the floor is shown.
    Vec3 cameraCenter;
};

/// What the rest of a scene needs to know of the room that was built from a room file.
struct Room {
    /// One or two, from the ground up.
    std::vector<RoomFloor> floors;
    Ref<Entity> cameraRig;
    RoomRoles roles;
    /// Coins, by task.
    std::vector<int> prizes;
    std::vector<std::string> ambiences;
};

enum class RoomUse {
    Story,
    /// Only what is fixed: the things to carry come from the catalogue.
    Creative,
};

/// Builds the room of a level from its file in content/rooms (see docs/content/rooms.md). Throws ContentError.
Room BuildRoom(Entity& root, int level, RoomUse use);

} // namespace game
