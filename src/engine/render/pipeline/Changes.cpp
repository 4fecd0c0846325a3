/*
 * Compares the draw lists of two frames. The short lists are compared place by place, while the
 * items are merged by id in one walk over both.
 */
#include "engine/render/pipeline/Changes.h"

#include <algorithm>

namespace engine {

namespace {

/// For the short lists. It is quick when they are the same, entry for entry.
template <typename T>
std::vector<T> Differing(const std::vector<T>& before, const std::vector<T>& now)
{
    std::vector<T> differing;
    for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        // Going from [a, b] to [c, a, b] shifts every entry, so all five are listed, which is more
        // than changed but misses nothing.
        if (i < before.size() && i < now.size() && before[i] == now[i])
            continue;
        for (const std::vector<T>* list : {&before, &now})
            if (i < list->size())
                differing.push_back((*list)[i]);
    }
    return differing;
}

} // namespace

Changes::Changes(const DrawList& before, const DrawList& now)
    : differing{.outlined = Differing(before.outlined, now.outlined),
                .lamps = Differing(before.lamps, now.lamps),
                .patches = Differing(before.patches, now.patches),
                .sprites = Differing(before.sprites, now.sprites)}
{
    auto old = before.items.begin();
    for (const DrawList::Item& item : now.items) {
        // Old ids below the current one are no longer in `now`.
        while (old != before.items.end() && old->id < item.id)
            differing.items.push_back(*old++);
        if (old != before.items.end() && old->id == item.id) {
            const DrawList::Item& was = *old++;
            if (was == item)
                continue;
            differing.items.push_back(was);
            // A change of anything but the matrix lists the item twice without calling it moving.
            if (was.matrix != item.matrix)
                moving.push_back(item.id);
        }
        differing.items.push_back(item);
    }
    // Whatever is left of `before` is gone too; with an empty `now` that is all of it.
    differing.items.insert(differing.items.end(), old, before.items.end());
}

} // namespace engine
