#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Spins its entity about its own x axis.
class FanProp final : public engine::Component {
public:
    /// Seconds to a turn.
    float time = 1;

private:
    void OnStart() override;
};

} // namespace game
