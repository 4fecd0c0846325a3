#pragma once

#include "game/room/devices/Device.h"

#include <vector>

namespace engine {
class Light;
}

namespace game {

class EnvironmentSunlight;

/// A light to carry. An ordinary lamp steps from off to its first projector, to its second, and off again; a candle
/// and the three keepsakes, which are known by their entity's name, are only on or off. Any part may be missing.
class Lamp final : public Device {
public:
    static constexpr const char* MarryMeSign = "MarryMeSign";
    static constexpr const char* MarryFlashlight = "MarryFlashlight";
    static constexpr const char* WeddingRing = "WeddingRing";

    explicit Lamp(bool on) : Device(PlacementCheck::kLamp, on) {}

    /// One for each projector, whose light spot is the zone's decal.
    std::vector<Ref<EnvironmentSunlight>> environmentSunlights;
    Ref<engine::Light> lightMin; ///< On in the first step.
    Ref<engine::Light> lightMax; ///< On in the second.
    Ref<Entity> shade;           ///< Glows in both.
    Ref<Entity> candleFlame;
    bool candle = false;

    bool IsCandle() const { return candle; }
    /// Neither a candle nor a keepsake.
    bool IsOrdinary() const;
    /// Switches it, in creative mode too.
    void RightClickAction() override;
    RightClick RightClickEffect() const override { return RightClick::Switch; }
    /// Off goes straight off, past the second projector.
    void SwitchTo(bool on) override;
    /// From the projector that is on to the other, as the Other light handle asks: the first goes over to the second
    /// as a right click takes it, and the second comes back to the first, which a right click reaches only through
    /// off. An unlit lamp, or one that is not ordinary, is left alone.
    void SwitchOver();
    bool HasSecondProjector() const { return environmentSunlights.size() > 1; }

private:
    void ShowState() override;
};

} // namespace game
