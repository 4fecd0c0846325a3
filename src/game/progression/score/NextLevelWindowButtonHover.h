#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Tells when the pointer comes to a button of the summary, and when it leaves.
class NextLevelWindowButtonHover final : public engine::Component, public engine::IPointerListener {
public:
    Event<> OnHoverStart;
    Event<> OnHoverEnd;

    void OnPointerEnter(const engine::PointerEvent&) override { OnHoverStart.Raise(); }
    void OnPointerExit(const engine::PointerEvent&) override { OnHoverEnd.Raise(); }
};

} // namespace game
