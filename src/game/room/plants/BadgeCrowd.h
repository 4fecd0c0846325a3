#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Where plants' badges meet, the nearer covers the farther, which steps back, paler, so that the two do not run
/// together; the carried plant's own goes over all the others. Each frame it weighs all the badges shown at once.
class BadgeCrowd final : public engine::Component {
private:
    void OnLateUpdate() override;
};

} // namespace game
