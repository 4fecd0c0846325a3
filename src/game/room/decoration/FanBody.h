#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Swings its entity to and fro between two sets of local Euler angles.
class FanBody final : public engine::Component {
public:
    Vec3 from;
    Vec3 to;
    float time = 2;

private:
    void OnStart() override;
};

} // namespace game
