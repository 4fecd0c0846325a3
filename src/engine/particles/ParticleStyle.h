#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// How a particle system emits, and what its particles look like. Ranges run from x to y.
struct ParticleStyle {
    /// Soft vapour that rises until it is stopped.
    static ParticleStyle Mist();
    /// One burst of twinkling stars.
    static ParticleStyle Sparkle();
    /// One ring of puffs along the ground.
    static ParticleStyle Dust();

    DrawList::SpriteShape shape = DrawList::SpriteShape::Puff;
    Color color;

    float duration = 1; ///< Seconds of emission, unless it loops.
    bool loops = false;
    int burst = 0;  ///< Particles at the start.
    float rate = 0; ///< Particles a second.

    float startRadius = 0; ///< They start on a ring this far from the entity's y axis.
    Vec2 tilt{0, 20};      ///< Degrees between their way and that axis.
    Vec2 speed{1, 1};
    Vec2 lifetime{1, 1};
    Vec2 radius{0.2F, 0.2F};
    float growth = 1; ///< The radius at the end of a life, over that at its start.
    float drag = 0;   ///< How fast the speed dies away, per second.
    float lift = 0;   ///< Upward acceleration; negative to fall.
    /// The particles go where the entity goes, rather than staying behind where they were thrown.
    bool followsEntity = false;
};

} // namespace engine
