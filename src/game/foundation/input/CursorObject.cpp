#include "game/foundation/input/CursorObject.h"

#include "game/room/carry/MovementSystem.h"

namespace game {

void CursorObject::OnStart()
{
    // The end of a carry brings the arrow back, and what lies under the pointer hears no new entry.
    if (MovementSystem::Instance)
        MovementSystem::Instance->OnStopGrabbing.Subscribe(this, [this] { SetHovered(hovered); });
}

void CursorObject::OnPointerEnter(const engine::PointerEvent&)
{
    SetHovered(true);
}

void CursorObject::OnPointerExit(const engine::PointerEvent&)
{
    SetHovered(false);
}

void CursorObject::OnDisable()
{
    // What vanishes under the pointer hears no exit.
    SetHovered(false);
}

void CursorObject::SetHovered(bool on)
{
    if ((on || hovered) && CursorManager::Instance)
        CursorManager::Instance->SetActiveCursorType(on ? cursorType : CursorType::Arrow);
    hovered = on;
}

} // namespace game
