#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Sways its entity as a breeze would.
class WindSwing final : public engine::Component {
public:
    /// The local Euler angles of the strongest gust.
    Vec3 swing;
    float speed = 1;
    /// Seconds; neighbours with different offsets do not sway in step.
    float offset = 0;

private:
    void OnStart() override { baseAngles = entity().LocalEuler(); }
    void OnUpdate() override;

    Vec3 baseAngles;
};

} // namespace game
