#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// The burst at a plant's foot when it is set down: the particle systems below its entity.
class InstallationEffect final : public engine::Component {
public:
    void TurnOnStandByEffect();
};

} // namespace game
