#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/ObjectSO.h"

namespace game {

/// Three lights over one zone, to say how well it suits a plant.
class ZoneColorController final : public engine::Component {
public:
    Ref<Entity> BlueZone;
    Ref<Entity> GreenZone;
    Ref<Entity> YellowZone;
    Sunlight sunlight = Sunlight::Low;
    Humidity humidity = Humidity::Low;

    void TurnOnGreenLight() const { GreenZone->SetActive(true); }
    void TurnOnBlueLight() const { BlueZone->SetActive(true); }
    void TurnOnYellowLight() const { YellowZone->SetActive(true); }
    void TurnOffLights() const;
    /// Gives the lights the pose of `source`.
    void SetZoneTransform(const Entity& source) const;
};

} // namespace game
