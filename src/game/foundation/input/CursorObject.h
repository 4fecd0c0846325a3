#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/input/CursorManager.h"

namespace game {

/// Asks for a cursor while the pointer is over its entity.
class CursorObject final : public engine::Component, public engine::IPointerListener {
public:
    explicit CursorObject(CursorType cursorType) : cursorType(cursorType) {}

    CursorType cursorType;

private:
    void OnStart() override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnDisable() override;

    void SetHovered(bool on);

    bool hovered = false;
};

} // namespace game
