#pragma once

#include "game/room/devices/Device.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnvironmentHumidity;

/// A humidifier or a water bucket to carry. Either part may be missing.
class Humidifyer final : public Device {
public:
    explicit Humidifyer(bool on) : Device(PlacementCheck::kHumidifier, on) {}

    /// Its decal is the damp spot.
    Ref<EnvironmentHumidity> environmentHumidity;
    Ref<engine::ParticleSystem> particle;
    bool waterBucket = false;

    bool HasToggle() const { return !waterBucket; }
    void RightClickAction() override;
    RightClick RightClickEffect() const override;
    void RestoreSwitches(bool working, bool secondProjector) override;

private:
    void ShowState() override;
};

} // namespace game
