#pragma once

#include "engine/render/View.h"
#include "engine/render/pipeline/Changes.h"
#include "engine/render/pipeline/DrawKit.h"

namespace engine {

/// Works out which tiles of a picture a change in the scene can reach.
class Damage {
public:
    /// `bleed` is how many pixels contact shade, outlines and smoothing spread a change.
    Damage(DrawKit& kit, const DrawList& list, const View& view, float bleed, float penumbra);

    void Add(const Changes& changes);

    PixelArea AreaOf(const Bounds& box) const { return PixelArea::Covering(box, toClip, surfaces.Size()); }
    PixelArea AreaOfBall(Vec3 center, float radius) const;
    PixelArea AreaOf(const DrawList::Patch& patch) const;
    /// Where the shadow of anything in the box may fall, from the box down to the lowest thing in the scene.
    std::vector<PixelArea> ShadowOf(const Bounds& box) const;

    TileMask surfaces; ///< Where other solid things may be in front now.
    TileMask contact;  ///< Where the contact shade may have changed, which only solid things cast.
    TileMask shading;  ///< Where the colour may have changed; it includes the two above.
    TileMask occupied; ///< Where there is more than background, changed or not.
    Bounds scene;

private:
    DrawKit& kit;
    Mat4 toClip;
    Quat facing;
    Vec3 sunDirection;
    float bleed;
    float penumbra;
    float lowest;
};

} // namespace engine
