#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class SwitchFloorButton;

/// Hides the floor switch during conversations. It sits beside the switch, not on it.
class FloorsButtonLevel_2 final : public engine::Component {
public:
    Ref<SwitchFloorButton> floorButton;

private:
    void OnStart() override;
};

} // namespace game
