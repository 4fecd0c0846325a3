#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/ObjectSO.h"

#include <array>

namespace game {

/// Two dials for the plant in hand: a mark on the level that it needs, and a pointer to turn to the level that it has.
class NeedsVisualUI final : public engine::Component {
public:
    /// By level.
    std::array<Ref<Entity>, 3> sunlightVisualArray;
    std::array<Ref<Entity>, 3> humidityVisualArray;
    Ref<Entity> sunlightPointer;
    Ref<Entity> humidityPointer;

    void RefreshNeeds(Sunlight sunlight, Humidity humidity);

private:
    void OnStart() override;
    /// False, without a turn, for a drop from high straight to low.
    template <typename Level>
    bool Turn(Entity& pointer, Level& previous, Level level);

    Sunlight previousSunlight = Sunlight::Low;
    Humidity previousHumidity = Humidity::Low;
};

} // namespace game
