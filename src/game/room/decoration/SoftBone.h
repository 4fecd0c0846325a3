#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Leans its entity against its own motion, and lets it spring back.
class SoftBone final : public engine::Component {
public:
    float smoothTime = 0.1F;
    /// The furthest that the tip, at `height`, trails behind.
    float maxDelta = 0.5F;
    float height = 1;

private:
    void OnCreate() override { position = entity().Position(); }
    void OnLateUpdate() override;

    Vec3 position;
    Vec3 velocity;
};

} // namespace game
