/*
 * Follows one key from press to release. Press remembers what was hit and what took the down, Drag
 * looks for a taker once the pointer has gone far enough, and Release sends the up, the click and
 * the drag end, in that order.
 */
#include "engine/input/PointerPress.h"

#include "engine/input/Bubbling.h"
#include "engine/input/Devices.h"
#include "engine/scene/Entity.h"

namespace engine {
namespace {

/// Pixels. A hand that wobbles less than this is clicking.
constexpr float kDragThreshold = 8;

Entity* CommonAncestor(Entity& one, const Entity& other)
{
    Entity* ancestor = &one;
    while (ancestor && !other.IsWithin(*ancestor))
        ancestor = ancestor->Parent();
    return ancestor;
}

} // namespace

void PointerPress::Update(Entity* hit, PointerEvent event)
{
    const Devices& devices = Devices::Get();
    event.button = button;
    // Tested before IsUsedUp, so that a press used up midway still gets its up and its drag end.
    if (devices.WentUp(key))
        Release(hit, event);
    else if (!devices.IsHeld(key) || devices.IsUsedUp(key))
        return;
    else if (devices.WentDown(key))
        Press(hit, event);
    else if (button == PointerButton::Left && event.delta != Vec2(0))
        Drag(event);
}

void PointerPress::Press(Entity* hit, const PointerEvent& event)
{
    pressed = hit;
    pressPosition = event.position;
    dragOffered = false;
    receiver = Bubble(hit, &IPointerListener::OnPointerDown, event);
}

void PointerPress::Drag(PointerEvent event)
{
    if (dragged) {
        Deliver(*dragged, &IPointerListener::OnPointerDrag, event);
        return;
    }
    // Measured from the press, not the last frame: 3 and 4 pixels away make 5, which waits; 6 and
    // 8 make 10, which is offered, once per press.
    event.delta = event.position - pressPosition;
    if (dragOffered || glm::length(event.delta) < kDragThreshold)
        return;
    dragOffered = true;
    dragged = Bubble(pressed.Get(), &IPointerListener::OnPointerDrag, event);
    if (dragged && dragged != receiver)
        LetGo(event);
}

void PointerPress::Release(Entity* hit, const PointerEvent& event)
{
    // Both must be worked out before LetGo, which clears pressed and receiver. If an ancestor took
    // the drag, pressed is already null here, so no click follows.
    const bool stayed = pressed && hit && (!receiver || hit->IsWithin(*receiver));
    Entity* clicked = stayed && !Devices::Get().IsUsedUp(key) ? CommonAncestor(*pressed, *hit) : nullptr;
    LetGo(event);
    Bubble(clicked, &IPointerListener::OnPointerClick, event);
    if (dragged)
        Deliver(*dragged, &IPointerListener::OnPointerDragEnd, event);
    dragged = nullptr;
}

void PointerPress::LetGo(const PointerEvent& event)
{
    if (receiver)
        Deliver(*receiver, &IPointerListener::OnPointerUp, event);
    else
        Bubble(pressed.Get(), &IPointerListener::OnPointerUp, event);
    pressed = receiver = nullptr;
}

} // namespace engine
