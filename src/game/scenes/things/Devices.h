#pragma once

#include "game/scenes/things/Thing.h"

namespace game {

/// The special lamps are known by their names: "MarryMeSign", "MarryFlashlight" and "WeddingRing".
enum class LampKind { OneStep, TwoSteps, Candle };

/// Has a Lamp. The part "shade" glows, "flame" shows, "lid" opens; the light sits at the marker "light".
Entity& AddLamp(Entity& parent, const Thing& thing, LampKind kind, bool on);
/// Has a Humidifyer. The mist rises from the marker "mist".
Entity& AddHumidifier(Entity& parent, const Thing& thing, bool on);
/// Has a Humidifyer that is always on.
Entity& AddWaterBucket(Entity& parent, const Thing& thing);

} // namespace game
