#pragma once

#include "engine/core/Ref.h"

#include <typeindex>
#include <vector>

namespace engine {

class Component;

/// The order in which a loading scene's components get one of their calls: the classes of `first` as listed, then all
/// unlisted ones in the order they were added, then the classes of `last`. Classes match exactly.
struct CallOrder {
    std::vector<std::type_index> first;
    std::vector<std::type_index> last;

    void Sort(std::vector<Ref<Component>>& components) const;
};

/// `CallOrder{.first = Classes<InputManager, MovementSystem>()}`
template <typename... T>
std::vector<std::type_index> Classes()
{
    return {typeid(T)...};
}

} // namespace engine
