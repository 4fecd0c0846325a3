#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Opens the link of its label that is clicked. The platform opens web addresses only.
class OpenHyperlinks final : public engine::Component, public engine::IPointerListener {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

} // namespace game
