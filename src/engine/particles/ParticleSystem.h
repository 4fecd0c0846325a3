#pragma once

#include "engine/core/Random.h"
#include "engine/particles/ParticleStyle.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Particles in the scene, thrown up the entity's y axis. They stay behind when the entity moves, unless the style
/// has them follow it. Disabling the system stops and clears it.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(const ParticleStyle& style = {}) : style(style) {}

    ParticleStyle style;
    bool playOnEnable = false;

    /// Goes on after a pause; otherwise starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Freezes the emission and the particles.
    void Pause() { paused = true; }
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Removes the particles; the emission is not affected.
    void Clear() { particles.clear(); }

    /// Not paused, and emitting or with particles left.
    bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void AddTo(DrawList& list) const override;

private:
    struct Particle {
        Vec3 position; ///< From the entity's position, if they follow it.
        Vec3 velocity;
        float radius;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Emit();

    std::vector<Particle> particles;
    Random random{0}; ///< Its own, so that a mere effect never shifts the game's dice.
    bool emitting = false;
    bool paused = false;
    float elapsed = 0;
    float owed = 0; ///< The fraction of a particle that the rate has yet to emit.
};

} // namespace engine
