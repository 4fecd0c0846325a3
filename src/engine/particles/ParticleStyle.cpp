/*
 * Ready-made settings for particle systems, each naming just the fields that differ from the
 * defaults in the struct.
 */
#include "engine/particles/ParticleStyle.h"

namespace engine {

ParticleStyle ParticleStyle::Mist()
{
    // At 14 a second and lives of 1.85 seconds on average, about 26 particles are in the air at
    // once.
    return {.color = Color::Hex(0xf4fbff, 0.5F),
            .loops = true,
            .rate = 14,
            .startRadius = 0.04F,
            .tilt = {0, 16},
            .speed = {1.3F, 1.9F},
            .lifetime = {1.5F, 2.2F},
            .radius = {0.14F, 0.22F},
            .growth = 4,
            .drag = 0.6F,
            // A carried humidifier takes its mist along, and leaves no trail of it behind.
            .followsEntity = true};
}

ParticleStyle ParticleStyle::Sparkle()
{
    // With no rate, the burst is all that comes. A star that starts at radius 0.5 ends at 0.2.
    return {.shape = DrawList::SpriteShape::Star,
            .color = Color::Hex(0xffeea0),
            .burst = 16,
            .startRadius = 0.5F,
            .tilt = {10, 75},
            .speed = {3, 7},
            .lifetime = {0.6F, 1},
            .radius = {0.25F, 0.5F},
            .growth = 0.4F,
            .drag = 3,
            .lift = -1};
}

ParticleStyle ParticleStyle::Dust()
{
    // Tilts of 70 to 84 degrees from the axis leave the puffs only 6 to 20 degrees above the
    // ground.
    return {.color = Color::Hex(0xfff6e6, 0.8F),
            .duration = 0.8F,
            .burst = 18,
            .startRadius = 0.6F,
            .tilt = {70, 84},
            .speed = {2.5F, 4},
            .lifetime = {0.5F, 0.8F},
            .radius = {0.22F, 0.34F},
            .growth = 2,
            .drag = 4,
            .lift = 1};
}

} // namespace engine
