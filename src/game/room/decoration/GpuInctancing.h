#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Gives its entity's mesh an empty set of overrides, so that it draws like every other copy of that mesh.
class GpuInctancing final : public engine::Component {
private:
    void OnCreate() override;
};

using GpuInstancingEnabler = GpuInctancing;

} // namespace game
