/*
 * Gives an EnvironmentZone its level of sunlight, on which the zone's decal depends.
 */
#pragma once

#include "game/foundation/assets/Sunlight.h"
#include "game/room/zones/EnvironmentZone.h"

namespace game {

class EnvironmentSunlight final : public EnvironmentZone {
public:
    explicit EnvironmentSunlight(Sunlight sunlight) : sunlight(sunlight) {}

    Sunlight Level() const { return sunlight; }
    bool GivesAnything() const override { return sunlight != Sunlight::Low; }
    void SetLevel(Sunlight level)
    {
        // Set before the announcement, whose Draw asks GivesAnything: a change to Low hides the
        // decal.
        sunlight = level;
        AnnounceLevel();
    }

private:
    Sunlight sunlight;
};

} // namespace game
