/*
 * Emit adds particles at the element's place, OnUpdate moves and ages them, and Paint draws them
 * all with one sprite. Places are kept in reference units of the screen, so particles already out
 * do not follow the element. With an attractor, its flight time replaces lifeSeconds, and each
 * particle that ends raises OnArrived once.
 */
#include "engine/ui/InterfaceParticles.h"

#include "engine/core/Dice.h"
#include "engine/core/Time.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Attractor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PaintList.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDrag = 3.5F;
constexpr float kGrowSeconds = 0.12F;
constexpr float kFadeSeconds = 0.4F;
constexpr float kMostSpin = 2.5F;

Vec2 PlaceOf(const Component& element)
{
    return element.entity().Get<Rect>().ScreenPosition() / Canvas::PixelsPerUnit();
}

/// The share of the way to the attractor that is still to go: a particle lingers, then rushes in.
float WayLeft(float age, float flightSeconds)
{
    // Halfway through the flight 1 - 0.125 = 0.875 of the way is left. The test also keeps a
    // flight of 0 seconds from dividing by zero.
    return age >= flightSeconds ? 0 : 1 - std::pow(age / flightSeconds, 3.0F);
}

} // namespace

void InterfaceParticles::Emit(int count)
{
    Dice& dice = Dice::Get();
    const Vec2 origin = PlaceOf(*this);
    for (int i = 0; i < count; ++i) {
        const float angle = dice.Range(0.0F, 2 * kPi);
        const float speed = burstSpeed * dice.Range(0.4F, 1.0F);
        particles.push_back({origin, Vec2(std::cos(angle), std::sin(angle)) * speed, dice.Range(-kMostSpin, kMostSpin),
                             dice.Range(0.8F, 1.0F)});
    }
}

void InterfaceParticles::OnUpdate()
{
    if (particles.empty())
        return;
    const float step = Time::Delta();
    const float life = attractor ? attractor->flightSeconds : lifeSeconds;
    const Vec2 target = attractor ? PlaceOf(*attractor) : Vec2(0);
    for (Particle& particle : particles) {
        // The exponential slows particles alike at any frame rate; after one second about 3% of
        // the speed is left.
        particle.velocity *= std::exp(-kDrag * step);
        particle.velocity.y -= gravity * step;
        particle.position += particle.velocity * step;
        // Shrinks the distance that remains instead of setting the place outright, so the burst
        // still bends the path. From 0.5 to 0.6 of a one-second flight, 0.784 / 0.875 = 0.896 of
        // it stays; the last step leaves 0, right on the target.
        if (const float left = WayLeft(particle.age, life); attractor && left > 0)
            particle.position = glm::mix(target, particle.position, WayLeft(particle.age + step, life) / left);
        particle.age += step;
    }
    // Removed before anyone is told, so a listener may emit again without disturbing the loop. The
    // attractor is checked before each call, as a listener may do away with it.
    auto ended = std::erase_if(particles, [&](const Particle& particle) { return particle.age >= life; });
    for (; ended > 0 && attractor; --ended)
        attractor->OnArrived.Raise();
}

void InterfaceParticles::Paint(PaintList& list, Vec2)
{
    if (particles.empty())
        return;
    const float unit = Canvas::PixelsPerUnit();
    const PaintList::Texture texture{sprite.Pixels(Int2(Vec2(size * unit))), {Vec2(-size / 2), Vec2(size / 2)}};
    for (const Particle& particle : particles) {
        // Starts at 0.3 of its size and is full grown after 0.7 * 0.12 = 0.084 seconds.
        const float scale = unit * particle.scale * Clamp01(0.3F + particle.age / kGrowSeconds);
        const float alpha = attractor ? 1 : Clamp01((lifeSeconds - particle.age) / kFadeSeconds);
        // Replaces the element's own placement, while the brush's clip and tint still apply.
        list.brush.toScreen = Placement::Posed(particle.position * unit, particle.spin * particle.age, Vec2(scale));
        if (texture.image)
            list.Quad(texture.area, color.WithAlpha(color.a * alpha), texture);
    }
}

} // namespace engine
