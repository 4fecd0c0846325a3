#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Spins its entity about its own axes.
class FanRotation final : public engine::Component {
public:
    /// Degrees in a second.
    Vec3 rotationSpeed{0, 500, 0};

private:
    void OnUpdate() override;
};

} // namespace game
