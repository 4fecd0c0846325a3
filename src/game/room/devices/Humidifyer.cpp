/*
 * Switches a source of humidity on and off, and shows the state through particles, a decal and the
 * level of its zone. A right click first asks RightClickEffect whether it means a switch, and
 * leaves the other cases to the base class.
 */
#include "game/room/devices/Humidifyer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Decal.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/room/zones/EnvironmentHumidity.h"

namespace game {

void Humidifyer::RightClickAction()
{
    if (RightClickEffect() != RightClick::Switch) {
        Carriable::RightClickAction();
        return;
    }
    isWorking = !isWorking;
    ShowState();
    PlaySwitchSound();
}

IMovable::RightClick Humidifyer::RightClickEffect() const
{
    if (CurrentProgress().CreativeMode)
        return Carriable::RightClickEffect();
    return HasToggle() ? RightClick::Switch : RightClick::Nothing;
}

void Humidifyer::RestoreSwitches(bool working, bool /*secondProjector*/)
{
    // A bucket ignores the given switches and keeps the state it already has.
    if (HasToggle())
        Device::RestoreSwitches(working, false);
}

void Humidifyer::ShowState()
{
    if (particle && isWorking) {
        particle->Play();
    } else if (particle) {
        // Pausing alone would leave the live particles hanging in view, hence the clearing.
        particle->Pause();
        particle->Clear();
    }
    if (environmentHumidity) {
        environmentHumidity->decalProjector->SetEnabled(isWorking);
        environmentHumidity->SetLevel(isWorking ? Humidity::Middle : Humidity::Low);
    }
}

} // namespace game
