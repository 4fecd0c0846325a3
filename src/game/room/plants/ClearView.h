#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Fades the panel that it sits on nearly away while the carried plant, or its badge, is under it on the screen, so
/// that the player always sees where the plant goes; and brings it back once the plant has moved on.
class ClearView final : public engine::Component {
private:
    void OnLateUpdate() override;
    bool CoversCarriedPlant();
};

} // namespace game
