#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Takes the palettes' open panels out of the way of a carried thing, and brings them back afterwards.
class HideWhileCarrying final : public engine::Component {
public:
    Ref<Entity> panels;

private:
    void OnLateUpdate() override;
};

} // namespace game
