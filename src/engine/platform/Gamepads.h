#pragma once

#include "engine/platform/SdlHandles.h"

#include <map>

namespace engine {

/// Opens every gamepad as it is plugged in. The game hears them all as one.
class Gamepads {
public:
    Gamepads();

    /// Notes pads that come and go, and which device the player is using.
    void Observe(const SDL_Event& event);
    /// Only the pad in the player's hands: one that lies on the desk beside the mouse keeps still.
    void Rumble(float strength, float seconds);

private:
    SdlSubsystems subsystem{SDL_INIT_GAMECONTROLLER};
    std::map<SDL_JoystickID, SdlOwner<SDL_GameController, SDL_GameControllerClose>> pads;
    SDL_JoystickID inUse = -1;
};

} // namespace engine
