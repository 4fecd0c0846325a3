#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// A furniture top that takes plants in the grid mode.
class SurfaceToPlace final : public engine::Component {
public:
    /// At the height that a plant stands at.
    Ref<Entity> topPointTransform;
};

} // namespace game
