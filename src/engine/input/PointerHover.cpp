/*
 * Keeps a list of the components that were told of an enter, and compares it in each update with
 * the listeners on the hit entity and its ancestors. What is no longer under the pointer gets its
 * exit first, then what is newly under it gets an enter.
 */
#include "engine/input/PointerHover.h"

#include "engine/input/IPointerListener.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<Component>> ListenersFrom(Entity* hit)
{
    std::vector<Ref<Component>> listeners;
    for (const Entity* entity = hit; entity; entity = entity->Parent())
        for (IPointerListener* listener : entity->FindAll<IPointerListener>())
            listeners.emplace_back(dynamic_cast<Component*>(listener));
    return listeners;
}

IPointerListener* IfListening(const Ref<Component>& component)
{
    return component && component->IsActiveAndEnabled() ? dynamic_cast<IPointerListener*>(component.Get()) : nullptr;
}

} // namespace

void PointerHover::Update(Entity* hit, const PointerEvent& event)
{
    const std::vector<Ref<Component>> under = ListenersFrom(hit);

    // Exits come first, so that what is entered has the last word on anything shared, such as the cursor.
    for (Entered& entry : entered) {
        IPointerListener* listener = IfListening(entry.listener);
        if (!listener) {
            // A disabled listener is not called, so its entry stays until it is enabled again; one
            // whose reference is null is erased below.
            entry.outOfTouch = true;
        } else if (std::ranges::find(under, entry.listener) == under.end()) {
            entry.listener = nullptr;
            listener->OnPointerExit(event);
        } else if (entry.outOfTouch) {
            // Still under the pointer, but disabled in between: forgetting it here makes the loop
            // below send a fresh enter.
            entry.listener = nullptr;
        }
    }
    std::erase_if(entered, [](const Entered& entry) { return !entry.listener; });

    for (const Ref<Component>& component : under) {
        IPointerListener* listener = IfListening(component);
        if (listener && std::ranges::find(entered, component, &Entered::listener) == entered.end()) {
            entered.push_back({component});
            listener->OnPointerEnter(event);
        }
    }
}

} // namespace engine
