#include "game/room/devices/Humidifyer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Decal.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/room/zones/EnvironmentHumidity.h"

namespace game {

void Humidifyer::RightClickAction()
{
    if (CurrentProgress().CreativeMode) {
        Carriable::RightClickAction();
    } else if (HasToggle()) {
        isWorking = !isWorking;
        ShowState();
        PlaySwitchSound();
    }
}

void Humidifyer::RestoreSwitches(bool working, bool /*secondProjector*/)
{
    if (HasToggle())
        Device::RestoreSwitches(working, false);
}

void Humidifyer::ShowState()
{
    if (particle && isWorking) {
        particle->Play();
    } else if (particle) {
        particle->Pause();
        particle->Clear();
    }
    if (environmentHumidity) {
        environmentHumidity->decalProjector->SetEnabled(isWorking);
        environmentHumidity->SetLevel(isWorking ? Humidity::Middle : Humidity::Low);
    }
}

} // namespace game
