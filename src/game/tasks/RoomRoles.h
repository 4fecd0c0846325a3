#pragma once

#include "game/foundation/EngineNames.h"

#include <map>

namespace game {

/// The zones and objects that a room file has given a role ("tableZone", "trashBoxes"), for its tasks to find.
class RoomRoles {
public:
    /// `file` is named when a role is missing.
    explicit RoomRoles(std::string file = "") : file(std::move(file)) {}

    void Add(const std::string& role, Entity& entity) { entities[role].emplace_back(entity); }
    bool Has(const std::string& role) const { return entities.contains(role); }
    /// Throws a ContentError when nothing has the role.
    const std::vector<Ref<Entity>>& All(const std::string& role) const;
    Entity& One(const std::string& role) const { return *All(role).front(); }

private:
    std::string file;
    std::map<std::string, std::vector<Ref<Entity>>> entities;
};

} // namespace game
