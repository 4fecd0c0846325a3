#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine {

/// The process-wide table behind ObjectId. Only Object and CloneMap use it.
class ObjectTable {
public:
    static ObjectTable& Shared();

    /// A fresh id that names nothing until it is bound.
    ObjectId Allocate();
    void Bind(ObjectId id, Object& object) { slots[id.index].object = &object; }
    /// Does nothing for an id that was released before.
    void Release(ObjectId id);
    Object* Resolve(ObjectId id) const;

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};

inline Object* ObjectTable::Resolve(ObjectId id) const
{
    return id.index < slots.size() && slots[id.index].generation == id.generation ? slots[id.index].object : nullptr;
}

} // namespace engine
