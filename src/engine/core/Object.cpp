/*
 * Ties an Object's life to its entry in the ObjectTable, from binding an id to releasing it.
 */
#include "engine/core/Object.h"

#include "engine/core/CloneMap.h"
#include "engine/core/ObjectTable.h"

#include <utility>

namespace engine {

Object::Object()
{
    // The exchange clears the reserved id, so just one Object takes it.
    const auto reserved = CloneMap::active ? std::exchange(CloneMap::active->next, std::nullopt) : std::nullopt;
    id = reserved ? *reserved : ObjectTable::Shared().Allocate();
    ObjectTable::Shared().Bind(id, *this);
}

Object::~Object()
{
    Expire();
}

Object* Object::Resolve(ObjectId id)
{
    return ObjectTable::Shared().Resolve(id);
}

void Object::Expire()
{
    ObjectTable::Shared().Release(id);
}

} // namespace engine
