/*
 * Hands out slots by index and reuses released ones under a higher generation, so old ids stop
 * matching.
 */
#include "engine/core/ObjectTable.h"

namespace engine {

ObjectTable& ObjectTable::Shared()
{
    static ObjectTable table;
    return table;
}

ObjectId ObjectTable::Allocate()
{
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return {index, slots[index].generation};
}

void ObjectTable::Release(ObjectId id)
{
    Slot& slot = slots[id.index];
    if (slot.generation != id.generation)
        return;
    // With slot 3 now at generation 2, the id {3, 1} no longer resolves.
    slot = {nullptr, slot.generation + 1};
    freeSlots.push_back(id.index);
}

} // namespace engine
