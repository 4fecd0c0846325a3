/*
 * Passes the pointer's coming and going to two public methods, so that other code can grow and
 * reset the element without a pointer.
 */
#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Grows its element under the pointer.
class ScaleWhenHover final : public engine::Component, public engine::IPointerListener {
public:
    void ActivateButton();
    void DeactivateButton() const;

    void OnPointerEnter(const engine::PointerEvent&) override { ActivateButton(); }
    void OnPointerExit(const engine::PointerEvent&) override { DeactivateButton(); }
};

} // namespace game
