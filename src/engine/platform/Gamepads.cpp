/*
 * Keeps an open handle for each connected pad and remembers which one last had a button pressed,
 * so that rumble can go to that pad alone.
 */
#include "engine/platform/Gamepads.h"

#include "engine/core/Log.h"

namespace engine {

Gamepads::Gamepads()
{
    if (!subsystem.AreRunning())
        Log::Warning(std::string("Gamepads will not work: ") + SDL_GetError());
}

void Gamepads::Observe(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // An added event carries a device index, a removed event an instance id, so the map is
        // keyed by the id.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            pads[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)].reset(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED: pads.erase(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN: inUse = event.cbutton.which; break;
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: inUse = -1; break;
    default: break;
    }
}

void Gamepads::Rumble(float strength, float seconds)
{
    // Finds nothing after keyboard, mouse or touch use, or once the pad is unplugged.
    const auto pad = pads.find(inUse);
    if (pad == pads.end())
        return;
    const auto motor = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
    SDL_GameControllerRumble(pad->second.get(), motor, motor, static_cast<Uint32>(seconds * 1000));
}

} // namespace engine
