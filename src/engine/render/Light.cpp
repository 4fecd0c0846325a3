/*
 * Adds a lamp to the draw list, and a halo sprite if it has a radius; without intensity or range
 * it adds neither.
 */
#include "engine/render/Light.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace engine {

namespace {

constexpr float kHaloStrength = 0.4F;

} // namespace

void Light::AddTo(DrawList& list) const
{
    if (intensity <= 0 || range <= 0)
        return;
    const Vec3 position = entity().Position();
    list.lamps.push_back({position, range, entity().Forward(), coneAngle, color, intensity});
    // Only the halo's alpha is capped: intensity 0.5 gives 0.2, and 1 or more gives 0.4.
    if (haloRadius > 0)
        list.sprites.push_back(
            {position, haloRadius, color.WithAlpha(kHaloStrength * Clamp01(intensity)), DrawList::SpriteShape::Halo});
}

} // namespace engine
