#pragma once

#include "engine/input/DeviceEvent.h"

union SDL_Event;

namespace engine {

/// What an SDL event means to the Devices, if anything. `windowSize` is in SDL's units, `pixelSize` in the game's.
std::optional<DeviceEvent> ToDeviceEvent(const SDL_Event& event, Int2 windowSize, Int2 pixelSize);

} // namespace engine
