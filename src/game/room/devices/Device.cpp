/*
 * Gives a carried thing an on/off state and ties the environment zones below it to the carrying. A
 * subclass turns the switches into looks through ShowState, which runs on enable and after a
 * restore.
 */
#include "game/room/devices/Device.h"

#include "game/foundation/input/InputManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/room/zones/EnvironmentManager.h"
#include "game/room/zones/EnvironmentZone.h"

namespace game {

// Only the flags are set here: ShowState is pure virtual and cannot run from this constructor, so
// OnEnable applies them.
Device::Device(const PlacementCheck::Constants& constants, bool on) : Carriable(constants)
{
    isWorkingItem = true;
    isWorking = on;
}

void Device::StartMoving()
{
    Carriable::StartMoving();
    EnvironmentManager::Instance->ShowSunlight();
    EnvironmentManager::Instance->ShowHumidity();
    for (auto* zone : entity().FindAllInChildren<EnvironmentZone>())
        zone->HoldShown();
}

// Mirrors StartMoving: the zones below are released before the base class ends the carry.
void Device::StopMoving()
{
    for (auto* zone : entity().FindAllInChildren<EnvironmentZone>())
        zone->Release();
    Carriable::StopMoving();
}

void Device::SwitchMovement(bool turnOn)
{
    Carriable::SwitchMovement(turnOn);
    for (auto* zone : entity().FindAllInChildren<EnvironmentZone>())
        zone->movable = turnOn;
}

void Device::RestoreSwitches(bool working, bool secondProjector)
{
    isWorking = working;
    // A device restored as off drops its second projector too, whatever was passed in.
    secondProjectorOn = working && secondProjector;
    ShowState();
}

// Picks the sound from the current switch, so it has to be called after the change.
void Device::PlaySwitchSound() const
{
    if (InputManager::Instance->gamePause)
        return;
    if (isWorking)
        SoundManager::Instance->OnObjectTurnOn();
    else
        SoundManager::Instance->OnObjectTurnOff();
}

} // namespace game
