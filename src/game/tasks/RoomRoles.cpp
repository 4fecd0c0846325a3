/*
 * Finds the entities of a role or throws, naming the file and the role. Add makes a list only
 * together with its first entity, so a list found here is not empty, which One relies on.
 */
#include "game/tasks/RoomRoles.h"

#include "engine/core/ContentError.h"

namespace game {

const std::vector<Ref<Entity>>& RoomRoles::All(const std::string& role) const
{
    const auto found = entities.find(role);
    if (found == entities.end())
        throw engine::ContentError(file, role, "a task needs this role, but no place or thing has it");
    return found->second;
}

} // namespace game
