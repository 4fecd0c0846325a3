#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// For authoring: marks an object whose visibility is to be reviewed. It does nothing.
class CheckVisible final : public engine::Component {};

/// For authoring: notes which object, of which layers, is picked out. It does nothing.
class OutlineSelection final : public engine::Component {
public:
    Ref<Entity> highlight;
    engine::LayerMask interactableLayerMask;
};

} // namespace game
