/*
 * Regroups component references by a rank looked up from each one's exact class, dropping
 * references that have gone empty.
 */
#include "engine/scene/CallOrder.h"

#include "engine/scene/Component.h"

#include <algorithm>
#include <map>

namespace engine {

void CallOrder::Sort(std::vector<Ref<Component>>& components) const
{
    // The map walks its ranks in ascending order, and push_back keeps the incoming order within
    // one rank.
    std::map<std::ptrdiff_t, std::vector<Ref<Component>>> byRank;
    for (const Ref<Component>& ref : components) {
        const Component* component = ref.Get();
        if (!component)
            continue;
        const std::type_index type = typeid(*component);
        const auto early = std::ranges::find(first, type);
        const auto late = std::ranges::find(last, type);
        byRank[late == last.end() ? early - first.end() : late - last.begin() + 1].push_back(ref);
    }
    components.clear();
    for (const auto& [rank, group] : byRank)
        components.insert(components.end(), group.begin(), group.end());
}

} // namespace engine
