/*
 * Marks the parts of the screen that a change between two frames touches. The constructor takes
 * the bounds of a whole list, for the occupied areas and for the depth to which shadows fall. Add
 * then projects each thing that differs to pixels, grows the area by the reach of its effect, and
 * adds it to `surfaces`, `contact` or `shading`.
 */
#include "engine/render/pipeline/Damage.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kSmoothingReach = 8;
// Bounds the division in ShadowOf when the sun is near the horizon or below it: a shadow is
// followed for at most 1 / 0.05 = 20 times its height.
constexpr float kLowestSun = 0.05F;
/// A shadow's way down is cut into so many pieces, which follow a slanting shadow more closely than one box would.
constexpr int kShadowSteps = 4;

} // namespace

Damage::Damage(DrawKit& kit, const DrawList& list, const View& view, float bleed, float penumbra)
    : surfaces(view.size),
      contact(view.size),
      shading(view.size),
      occupied(view.size),
      kit(kit),
      toClip(view.Matrix()),
      facing(view.rotation),
      sunDirection(glm::normalize(list.lighting.sunDirection)),
      bleed(bleed),
      penumbra(penumbra)
{
    for (const DrawList::Item& item : list.items) {
        const Bounds box = kit.BoundsOf(item);
        scene.Enclose(box);
        occupied.Add(AreaOf(box).Grown(2 * kSmoothingReach));
    }
    // Shadows are followed down to the ground or the lowest item, whichever is lower; without a
    // ground height the items decide alone.
    lowest = std::min(scene.min.y, list.lighting.groundHeight.value_or(scene.min.y));
}

void Damage::Add(const Changes& changes)
{
    // A moved item is in here in both poses, so the place it left is marked as well as the one it
    // reached.
    const DrawList& differing = changes.differing;
    for (const DrawList::Item& item : differing.items)
        for (const Bounds& part : kit.PartsOf(item)) {
            const PixelArea area = AreaOf(part);
            shading.Add(area.Grown(bleed));
            // A see-through item marks `shading` alone.
            if (!item.IsSeeThrough()) {
                surfaces.Add(area.Grown(1));
                contact.Add(area.Grown(bleed));
            }
            if (item.CastsShadow())
                for (const PixelArea& shadow : ShadowOf(part))
                    shading.Add(shadow.Grown(kSmoothingReach));
        }
    for (const DrawList::Item& item : differing.outlined)
        for (const Bounds& part : kit.PartsOf(item))
            shading.Add(AreaOf(part).Grown(bleed));
    for (const DrawList::Lamp& lamp : differing.lamps)
        shading.Add(AreaOfBall(lamp.position, lamp.range).Grown(kSmoothingReach));
    for (const DrawList::Patch& patch : differing.patches)
        shading.Add(AreaOf(patch).Grown(kSmoothingReach));
    for (const DrawList::Sprite& sprite : differing.sprites)
        shading.Add(AreaOfBall(sprite.position, sprite.radius).Grown(kSmoothingReach));
}

PixelArea Damage::AreaOfBall(Vec3 center, float radius) const
{
    // A box that faces the camera fits more tightly than one along the world's axes.
    return PixelArea::Covering(Bounds::Around(Vec3(0), Vec3(radius)), toClip * Compose(center, facing),
                               surfaces.Size());
}

PixelArea Damage::AreaOf(const DrawList::Patch& patch) const
{
    // A patch fills the box from -1 to 1 in its own space, which its matrix places in the world.
    return PixelArea::Covering(Bounds::Around(Vec3(0), Vec3(1)), toClip * patch.matrix, surfaces.Size());
}

std::vector<PixelArea> Damage::ShadowOf(const Bounds& box) const
{
    const Bounds blurred = Bounds::Around(box.Center(), box.Extents() + penumbra);
    // Long enough to bring the top of the box down to `lowest`: from 4 units above it, a sun
    // direction of (0.6, -0.8, 0) gives 4 / 0.8 = 5 times that, or (3, -4, 0).
    const Vec3 fall = sunDirection * std::max(blurred.max.y - lowest, 0.0F) / std::max(-sunDirection.y, kLowestSun);
    std::vector<PixelArea> areas;
    for (int step = 0; step < kShadowSteps; ++step) {
        const Vec3 from = fall * float(step) / float(kShadowSteps);
        const Vec3 to = fall * float(step + 1) / float(kShadowSteps);
        // Encloses the box at both ends of this piece of the fall. In the example, step 1 goes
        // from (0.75, -1, 0) to (1.5, -2, 0).
        Bounds passed{blurred.min + glm::min(from, to), blurred.max + glm::max(from, to)};
        // Cuts the piece off at `lowest`, but not above its own top, so that the box never turns
        // inside out.
        passed.min.y = std::min(std::max(passed.min.y, lowest), passed.max.y);
        areas.push_back(AreaOf(passed));
    }
    return areas;
}

} // namespace engine
