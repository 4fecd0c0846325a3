/*
 * Gives an EnvironmentZone its level of humidity, on which the zone's decal depends.
 */
#pragma once

#include "game/foundation/assets/Humidity.h"
#include "game/room/zones/EnvironmentZone.h"

namespace game {

class EnvironmentHumidity final : public EnvironmentZone {
public:
    explicit EnvironmentHumidity(Humidity humidity) : humidity(humidity) {}

    Humidity Level() const { return humidity; }
    bool GivesAnything() const override { return humidity != Humidity::Low; }
    void SetLevel(Humidity level)
    {
        // Stored first, because AnnounceLevel makes the plants read the level again.
        humidity = level;
        AnnounceLevel();
    }

private:
    Humidity humidity;
};

} // namespace game
