/*
 * Collects the room's light and humidity zones once, on creation, and then acts on them in groups.
 * Showing holds their decals against carried plants passing by, hiding hands them back to the
 * zones, and a floor's zones can be switched on or off together.
 */
#include "game/room/zones/EnvironmentManager.h"

#include "game/room/floors/Floors.h"
#include "game/room/zones/EnvironmentHumidity.h"
#include "game/room/zones/EnvironmentSunlight.h"

namespace game {

void EnvironmentManager::OnCreate()
{
    Instance = this;
    for (auto* zone : entity().FindAllInChildren<EnvironmentSunlight>())
        sunlights.emplace_back(zone);
    for (auto* zone : entity().FindAllInChildren<EnvironmentHumidity>())
        humidities.emplace_back(zone);
}

void EnvironmentManager::ShowSunlight()
{
    for (const auto& zone : sunlights)
        zone->HoldShown();
}

void EnvironmentManager::ShowHumidity()
{
    for (const auto& zone : humidities)
        zone->HoldShown();
}

void EnvironmentManager::HideSunlight()
{
    for (const auto& zone : sunlights)
        zone->Release();
}

void EnvironmentManager::HideHumidity()
{
    for (const auto& zone : humidities)
        zone->Release();
}

void EnvironmentManager::ToggleEnvironment(bool secondFloor, bool turnOn)
{
    // The lists still hold zones that were switched off earlier, so those can be switched on
    // again.
    for (const auto* zones : {&humidities, &sunlights})
        for (const auto& zone : *zones)
            if (IsOnSecondFloor(zone->entity()) == secondFloor)
                zone->entity().SetActive(turnOn);
}

} // namespace game
