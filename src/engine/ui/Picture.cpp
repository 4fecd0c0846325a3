/*
 * Draws a sprite fitted to its element, at a scale that follows the screen, then cut by fill or a
 * radial sweep. Paint leaves early when nothing would show, and puts a breathing shade in place of
 * a lazy sprite that has no pixels yet. Prepare asks for the image beforehand, at the laid-out
 * size.
 */
#include "engine/ui/Picture.h"

#include "engine/core/Time.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/PaintList.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The part of the area that a hand sweeps from twelve o'clock.
std::vector<Vec2> Wedge(const Area& area, float share)
{
    // Dividing by the larger component pushes the direction out to the rectangle's edge, so the
    // corners fall on exact eighths of a turn whatever the proportions. A share of 0.25 gives the
    // centre, the top middle, the top right corner and the right middle.
    const auto rim = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
        return area.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.Size() / 2.0F;
    };
    std::vector<Vec2> points{area.Center(), rim(0)};
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F})
        if (corner < share)
            points.push_back(rim(corner));
    points.push_back(rim(share));
    return points;
}

/// A picture made on demand that is not there yet: a soft shade in its place, breathing, so that it reads as on its
/// way.
void PaintWaiting(PaintList& list, Vec2 size, Color tint)
{
    constexpr float kShare = 0.6F;
    constexpr float kBreathsPerSecond = 0.8F;
    const float breath = 0.5F + 0.5F * std::sin(float(Time::Now()) * kBreathsPerSecond * 2 * kPi);
    const Vec2 side(std::min(size.x, size.y) * kShare);
    const Area shade{(size - side) / 2.0F, (size + side) / 2.0F};
    list.Fill({shade, side.x / 2, tint.Shaded(0.55F).WithAlpha(tint.a * (0.1F + 0.12F * breath))});
}

} // namespace

bool Picture::Prepare()
{
    Rect* rect = entity().Find<Rect>();
    if (!rect)
        return sprite.Prepare(0);
    const float scale = Arrangement::Resolve(*rect).Scale();
    const Vec2 size = Arrangement::SizeOf(*rect) * scale;
    // The longer side, rounded up: 100 by 60 units at scale 1.5 ask for 150 pixels.
    return sprite.Prepare(static_cast<int>(std::ceil(std::max(size.x, size.y))));
}

void Picture::Paint(PaintList& list, Vec2 size)
{
    if (color.a <= 0 || fill <= 0 || size.x <= 0 || size.y <= 0)
        return;
    const Vec2 natural = sprite.NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) {
        if (sprite.IsLazy())
            PaintWaiting(list, size, color);
        return;
    }
    const Vec2 ratio = size / natural;
    Vec2 drawn = size;
    // A 100 by 100 sprite in a 200 by 100 element has ratios 2 and 1: Contain draws it 100 by 100,
    // Cover 200 by 200.
    if (fit != Fit::Stretch)
        drawn = natural * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));

    // Follow has to run before Matches below, which compares with the scale chosen here.
    const float scale = rasterScale.Follow(list.brush.toScreen.Scale(), sharpenAtRest);
    const Vec2 pixelSize = glm::max(glm::round(drawn * scale), Vec2(1));
    pixels = sprite.Pixels(Int2(pixelSize));
    // Known from before but let go meanwhile, and not made again yet.
    if (!pixels) {
        PaintWaiting(list, size, color);
        return;
    }
    // Worked back from whole pixels, so that rounding does not stretch vector art.
    drawn = pixelSize / scale;
    Vec2 corner = (size - drawn) / 2.0F;
    if (rasterScale.Matches(list.brush.toScreen.Scale()))
        corner += list.SnapOffset(corner);
    const PaintList::Texture texture{pixels, {corner, corner + drawn}};

    // The texture keeps its full area while the shown one is cropped, so Cover shows the middle.
    Area shown = fit == Fit::Cover ? texture.area.Within({Vec2(0), size}) : texture.area;
    if (fill >= 1 && radius > 0)
        list.Fill({shown, radius, color}, texture);
    else if (fill < 1 && sweep == Sweep::Radial)
        list.Fan(Wedge(shown, fill), color, texture);
    else {
        const int axis = sweep == Sweep::Vertical ? 1 : 0;
        shown.max[axis] = glm::mix(shown.min[axis], shown.max[axis], Clamp01(fill));
        list.Quad(shown, color, texture);
    }
}

} // namespace engine
