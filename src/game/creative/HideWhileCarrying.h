#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Takes the palettes' open panels out of the way of a thing carried from the room, and brings them back afterwards.
/// A pick from a panel closes it instead.
class HideWhileCarrying final : public engine::Component {
public:
    Ref<Entity> panels;

private:
    void OnLateUpdate() override;
};

} // namespace game
