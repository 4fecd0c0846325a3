#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class ZoneColorController;
struct ObjectSO;

/// Lights each zone for the plant in hand: green where both needs are met, yellow for one, blue for none.
class ZonesBacklighting final : public engine::Component {
public:
    std::vector<Ref<ZoneColorController>> ColorControllers;

    void TurnOnColor(const ObjectSO& plant) const;
    void TurnOffColor() const;
};

} // namespace game
