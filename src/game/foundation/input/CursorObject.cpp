#include "game/foundation/input/CursorObject.h"

namespace game {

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
