#pragma once

#include "engine/input/DeviceEvent.h"

union SDL_Event;

namespace engine {

/// Whether the fingers of this touch device are on the screen, rather than on a touchpad, which is a mouse.
using IsTouchScreen = bool (*)(std::int64_t touchDevice);
bool SdlIsTouchScreen(std::int64_t touchDevice);

/// What an SDL event means to the Devices, if anything. `windowSize` is in SDL's units, `pixelSize` in the game's.
/// SDL knows the touch devices that it has found; a test's own events name others.
std::optional<DeviceEvent> ToDeviceEvent(const SDL_Event& event, Int2 windowSize, Int2 pixelSize,
                                         IsTouchScreen isTouchScreen = SdlIsTouchScreen);

} // namespace engine
