/*
 * Offers a pointer event to an entity's listeners and, until somebody takes it, to each ancestor
 * in turn.
 */
#include "engine/input/Bubbling.h"

#include "engine/scene/Entity.h"

namespace engine {

bool Deliver(Entity& entity, PointerCall call, const PointerEvent& event)
{
    bool taken = false;
    for (IPointerListener* listener : entity.FindAll<IPointerListener>()) {
        if (!dynamic_cast<Component&>(*listener).IsActiveAndEnabled())
            continue;
        // Cleared before each call, so a listener that leaves it alone takes the event; the
        // remaining listeners still hear it.
        event.passedOn = false;
        (listener->*call)(event);
        taken |= !event.passedOn;
    }
    return taken;
}

Entity* Bubble(Entity* first, PointerCall call, const PointerEvent& event)
{
    Entity* entity = first;
    while (entity && !Deliver(*entity, call, event))
        entity = entity->Parent();
    return entity;
}

} // namespace engine
