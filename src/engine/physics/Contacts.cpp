/*
 * Remembers touching pairs from one report to the next and tells the listeners on both sides what
 * has changed. Physics marks the colliders it has placed anew as stale; Report drops the contacts
 * that no longer hold, looks for new ones around the stale colliders, and calls listeners only
 * after that. A contact's listeners are gathered once, when it is found.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"

#include <utility>

namespace engine {

void Contacts::Allow(Layer layer, LayerMask others)
{
    // The table is kept symmetric, so a pair is found whichever of its two colliders moved.
    // Repeated calls add layers and never take any away.
    const auto index = static_cast<std::size_t>(layer);
    table[index] = table[index] | others;
    for (std::size_t other = 0; other < table.size(); ++other)
        if (others.Contains(static_cast<Layer>(other)))
            table[other] = table[other] | layer;
}

void Contacts::MarkStale(Collider& collider)
{
    if (!std::exchange(collider.contactsStale, true))
        stale.emplace_back(collider);
}

template <typename Tell>
void Contacts::TellBoth(const Contact& contact, Tell tell)
{
    for (const int side : {0, 1})
        for (const Listener& listener : contact.sides[side].listeners)
            if (listener.component && listener.component->IsActiveAndEnabled())
                tell(*listener.calls, contact.sides[1 - side].collider);
}

void Contacts::Report(Physics& physics)
{
    // A listener may ask for a report itself; going on would change the map while it is being
    // walked.
    if (std::exchange(reporting, true))
        return;
    std::vector<Contact> ended;
    // This pass has to come before FindNew, which clears the stale flags that Holds reads;
    // otherwise a pair that moved apart would count as unmoved and stay.
    for (auto entry = contacts.begin(); entry != contacts.end();) {
        if (Holds(entry->first, entry->second)) {
            ++entry;
            continue;
        }
        ended.push_back(std::move(entry->second));
        entry = contacts.erase(entry);
    }
    // The list is swapped for an empty one first, so colliders marked from here on wait for the
    // next report.
    for (const Ref<Collider>& collider : std::exchange(stale, {}))
        if (collider)
            FindNew(physics, *collider);

    for (const Contact& contact : ended)
        TellBoth(contact, [](ITriggerListener& listener, const Ref<Collider>& other) { listener.OnContactEnd(other); });
    for (auto& [serials, contact] : contacts) {
        // A contact found in this report begins now; in later reports the flag is already set, and
        // it stays.
        const auto call =
            std::exchange(contact.begun, true) ? &ITriggerListener::OnContactStay : &ITriggerListener::OnContactBegin;
        TellBoth(contact, [call](ITriggerListener& listener, const Ref<Collider>& other) { (listener.*call)(*other); });
    }
    reporting = false;
}

Contacts::Side Contacts::SideOf(Collider& collider)
{
    Side side{collider, {}};
    const auto collect = [&](const Entity& entity) {
        for (Component* component : entity.FindAll<Component>())
            if (auto* listener = dynamic_cast<ITriggerListener*>(component))
                side.listeners.push_back({component, listener});
    };
    collect(collider.entity());
    // A collider that is its own owner is collected once, or its listeners would hear everything
    // twice.
    if (const Entity& owner = collider.Owner(); &owner != &collider.entity())
        collect(owner);
    return side;
}

bool Contacts::Holds(const Serials& serials, const Contact& contact)
{
    const Collider* a = contact.sides[0].collider.Get();
    const Collider* b = contact.sides[1].collider.Get();
    // Disabling sets the serial to 0 and enabling gives a new one, so a collider switched off and
    // on between two reports ends its old contact.
    if (!a || !b || a->serial != serials.first || b->serial != serials.second)
        return false;
    // If neither has moved, the pair still touches and needs no test.
    return (!a->contactsStale && !b->contactsStale) || a->placed.Overlaps(b->placed);
}

void Contacts::FindNew(Physics& physics, Collider& collider)
{
    // Cleared before the early return, so that a collider skipped now can be marked again later.
    collider.contactsStale = false;
    const LayerMask partners = table[static_cast<std::size_t>(collider.entity().layer)];
    if (!collider.IsActiveAndEnabled() || partners.IsEmpty())
        return;
    for (Collider* other : physics.Overlap(collider.placed, partners)) {
        // The lower serial goes first, so serials 7 and 3 give the key (3, 7) from either side and
        // the pair is stored once.
        const auto [first, second] =
            collider.serial < other->serial ? std::pair(&collider, other) : std::pair(other, &collider);
        const Serials serials(first->serial, second->serial);
        // The owner test also rules out the collider itself, which its own query finds when its
        // layer may touch itself.
        if ((first->IsTrigger() || second->IsTrigger()) && !contacts.contains(serials) &&
            &first->Owner() != &second->Owner())
            contacts.emplace(serials, Contact{{SideOf(*first), SideOf(*second)}});
    }
}

} // namespace engine
