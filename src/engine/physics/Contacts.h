#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

#include <array>
#include <map>
#include <vector>

namespace engine {

class Collider;
class Component;
class ITriggerListener;
class Physics;

/// Remembers which triggers touch what, and reports the changes. Only colliders that have moved are tested again.
class Contacts {
public:
    void Allow(Layer layer, LayerMask others);
    void MarkStale(Collider& collider);
    /// All endings come first, then beginnings and stays, each in the order the colliders were enabled.
    void Report(Physics& physics);

private:
    struct Listener {
        Ref<Component> component;
        ITriggerListener* calls;
    };
    struct Side {
        Ref<Collider> collider;
        std::vector<Listener> listeners;
    };
    struct Contact {
        std::array<Side, 2> sides;
        bool begun = false;
    };
    using Serials = std::pair<std::uint64_t, std::uint64_t>;

    static Side SideOf(Collider& collider);
    static bool Holds(const Serials& serials, const Contact& contact);
    /// Calls `tell(listener, other collider)` for the listeners of both sides.
    template <typename Tell>
    static void TellBoth(const Contact& contact, Tell tell);
    void FindNew(Physics& physics, Collider& collider);

    std::array<LayerMask, 32> table;
    std::vector<Ref<Collider>> stale;
    std::map<Serials, Contact> contacts;
    bool reporting = false;
};

} // namespace engine
