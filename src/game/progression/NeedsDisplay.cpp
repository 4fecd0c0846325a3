/*
 * Switches on, for light and for air, the element whose position equals the plant's level, and
 * switches the others off.
 */
#include "game/progression/NeedsDisplay.h"

#include "game/foundation/assets/ObjectSO.h"

namespace game {

void NeedsDisplay::Show(const ObjectSO& plant) const
{
    for (std::size_t level = 0; level < sunlight.size(); ++level) {
        // The cast needs the enum's values to follow the array's order from 0.
        sunlight[level]->SetActive(plant.sunlight == static_cast<Sunlight>(level));
        humidity[level]->SetActive(plant.humidity == static_cast<Humidity>(level));
    }
}

} // namespace game
