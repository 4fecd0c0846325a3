#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/pipeline/Changes.h"
#include "engine/render/pipeline/DrawKit.h"

#include <algorithm>
#include <optional>

namespace engine {

/// The scene as the sun sees it. It is kept from frame to frame, and only the tiles where something changed are
/// drawn again. Once something moves, the map of what has stood still since the map was laid out is kept beside it,
/// so that where a thing moves, those tiles are copied from it and only what moves is drawn again.
class ShadowMap {
public:
    /// A map for a picture that is later halved filters more widely, with other taps in each of four pixels.
    ShadowMap(int texels, bool supersampled);

    /// Returns true when the whole map was laid out anew, so that every shadow may have shifted. The map is drawn from
    /// the coarse meshes, as its soft edges hide the difference.
    bool Update(DrawKit& kit, const DrawList& list, const Changes& changes);
    /// Gives the program in use what it needs to look shadows up.
    void Apply(const gl::Program& program, int unit) const;
    /// How far, in world units, the blurred edge of a shadow reaches at most.
    float Penumbra() const;

private:
    /// Lays the map out anew if what stands still has left it, or fills too little of it.
    bool Fit(DrawKit& kit, const DrawList& list, const Changes& changes);
    float TexelSize() const;
    bool IsMover(ObjectId id) const { return std::ranges::binary_search(movers, id); }
    /// Draws the casters on the tiles, those that move or the others, on the framebuffer that is bound.
    void DrawCasters(DrawKit& kit, const DrawList& list, const TileMask& tiles, bool moving) const;

    gl::Surface surface;
    /// Made when something first moves, so that a still picture needs none.
    std::optional<gl::Surface> resting;
    /// Whether the resting map holds all that stands still, which it stops doing while nothing moves.
    bool restingWhole = false;
    /// What has moved since the map was laid out, sorted. The resting map leaves it out.
    std::vector<ObjectId> movers;
    bool supersampled;
    Vec3 sunDirection;
    Bounds covered; ///< In the sun's space.
    Mat4 toClip{1};
};

} // namespace engine
