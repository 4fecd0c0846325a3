/*
 * Moves, ages and draws a set of short-lived particles. Play begins a run with the burst; each
 * update then advances and drops particles before emitting new ones, and AddTo turns those present
 * into sprites. Updates go on after the emission ends, until the last particle is gone.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Entity.h"

#include <utility>

namespace engine {

namespace {

constexpr float kFadeInEnd = 0.1F;
constexpr float kFadeOutStart = 0.35F;

} // namespace

void ParticleSystem::Play()
{
    paused = false;
    if (std::exchange(emitting, true))
        return;
    elapsed = 0;
    owed = 0;
    random = Random(Time::Frame());
    for (int i = 0; i < style.burst; ++i)
        Emit();
}

void ParticleSystem::Stop()
{
    emitting = false;
    paused = false;
}

void ParticleSystem::AddTo(DrawList& list) const
{
    // Emit leaves the entity's position out for a following style, so it is added here. Switching
    // the flag while particles live would displace them.
    const Vec3 origin = style.followsEntity ? entity().Position() : Vec3(0);
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.lifetime;
        // A twentieth into its life a particle has half the style's alpha; past 0.35 it fades out.
        const float alpha = Clamp01(t / kFadeInEnd) * (1 - glm::smoothstep(kFadeOutStart, 1.0F, t));
        list.sprites.push_back({origin + particle.position, particle.radius * glm::mix(1.0F, style.growth, t),
                                style.color.WithAlpha(style.color.a * alpha), style.shape});
    }
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnUpdate()
{
    if (!IsPlaying())
        return;
    const float delta = Time::Delta();
    // An exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    const float slowing = std::exp(-style.drag * delta);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * slowing + kUp * (style.lift * delta);
        particle.position += particle.velocity * delta;
        particle.age += delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting)
        return;
    // The remainder carries over: at 14 a second, a frame of 0.1 seconds owes 1.4, so one is
    // emitted and 0.4 kept.
    for (owed += style.rate * delta; owed >= 1; owed -= 1)
        Emit();
    elapsed += delta;
    emitting = style.loops || elapsed < style.duration;
}

void ParticleSystem::OnDisable()
{
    Stop();
    Clear();
}

void ParticleSystem::Emit()
{
    const auto within = [this](Vec2 range) { return random.Range(range.x, range.y); };
    // One random turn sets both the place on the ring and the side the way tilts to, which keeps
    // them matched.
    const Quat around = entity().Rotation() * AngleAxis(random.Range(0.0F, 360.0F), kUp);
    const Vec3 way = around * AngleAxis(within(style.tilt), kRight) * kUp;
    const Vec3 origin = style.followsEntity ? Vec3(0) : entity().Position();
    particles.push_back({origin + around * kForward * style.startRadius, way * within(style.speed),
                         within(style.radius), within(style.lifetime)});
}

} // namespace engine
