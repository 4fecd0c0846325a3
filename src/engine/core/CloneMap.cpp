/*
 * Gives the objects of a tree the ids of their future copies, with one map active at a time; ids
 * outside the tree translate to themselves.
 */
#include "engine/core/CloneMap.h"

#include "engine/core/ObjectTable.h"

#include <stdexcept>

namespace engine {

CloneMap::CloneMap()
{
    if (active)
        throw std::logic_error("A copy constructor must not clone");
    active = this;
}

CloneMap::~CloneMap()
{
    active = nullptr;
    // An id that resolves to nothing never got its copy, so it goes back to the table.
    for (const auto& [original, copy] : copies)
        if (!Object::Resolve(copy))
            ObjectTable::Shared().Release(copy);
}

void CloneMap::Reserve(const Object& original)
{
    copies.emplace(original.Id(), ObjectTable::Shared().Allocate());
}

void CloneMap::NextIsCopyOf(const Object& original)
{
    next = copies.at(original.Id());
}

ObjectId CloneMap::Lookup(ObjectId id) const
{
    const auto found = copies.find(id);
    return found == copies.end() ? id : found->second;
}

} // namespace engine
