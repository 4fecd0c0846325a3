/*
 * Compares each zone's levels with the needs of a plant and has the zone's controller switch on
 * the matching light.
 */
#include "game/room/grid/ZonesBacklighting.h"

#include "game/room/grid/ZoneColorController.h"

namespace game {

// Lights are only switched on here, so TurnOffColor must run between two plants, or the colours of
// the first remain. StopPlacingObject does so.
void ZonesBacklighting::TurnOnColor(const ObjectSO& plant) const
{
    for (const Ref<ZoneColorController>& zone : ColorControllers) {
        const bool light = zone->sunlight == plant.sunlight;
        const bool air = zone->humidity == plant.humidity;
        if (light && air)
            zone->TurnOnGreenLight();
        else if (light || air)
            zone->TurnOnYellowLight();
        else
            zone->TurnOnBlueLight();
    }
}

void ZonesBacklighting::TurnOffColor() const
{
    for (const Ref<ZoneColorController>& zone : ColorControllers)
        zone->TurnOffLights();
}

} // namespace game
