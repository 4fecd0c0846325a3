/*
 * Asks the hit sources in order until one answers, then hands that single hit to the hover, the
 * presses and the scroll, so that all of them agree within a frame.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/Bubbling.h"
#include "engine/input/Devices.h"
#include "engine/input/IHitSource.h"
#include "engine/scene/Entity.h"

namespace engine {

Entity* PointerRouter::HitAt(Vec2 screenPoint) const
{
    for (const IHitSource* source : sources)
        if (Entity* hit = source->HitAt(screenPoint))
            return hit;
    return nullptr;
}

void PointerRouter::Dispatch()
{
    const Devices& devices = Devices::Get();
    const PointerEvent event{devices.PointerPosition(), devices.PointerDelta(), devices.Wheel()};
    // The frame in which the finger lifts still looks for a hit, so that a click can land; from
    // the next one on, nothing is hovered.
    const bool lifted =
        devices.Pointer() == PointerDevice::Touch && !devices.IsHeld(Key::Touch) && !devices.WentUp(Key::Touch);
    Entity* hit = lifted ? nullptr : HitAt(event.position);

    hover.Update(hit, event);
    for (PointerPress& press : presses)
        press.Update(hit, event);
    if (event.scroll != Vec2(0))
        Bubble(hit, &IPointerListener::OnPointerScroll, event);
}

} // namespace engine
