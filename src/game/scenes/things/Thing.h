#pragma once

#include "engine/model/Model.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// A model at a place in a room. The builders in this folder make it a working thing under a given parent; call them
/// while a scene is being built or a Scene::Wiring is open. They keep nothing of the model but its meshes.
struct Thing {
    std::string name; ///< Of the new entity; tasks count items by it.
    const engine::Model& model;
    Vec3 position; ///< Of its foot, relative to the parent.
    float yaw = 0;
};

} // namespace game
