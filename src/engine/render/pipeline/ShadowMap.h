#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/pipeline/Changes.h"
#include "engine/render/pipeline/DrawKit.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

/// The scene as the sun sees it. It is kept from frame to frame, and only the tiles where something changed are
/// cleared and drawn again, from every caster that reaches them.
///
/// A map that keeps still things apart has, once something moves, a second map of all but the things that have moved
/// since: where only those change, that map is copied back and they are drawn over it, rather than everything that
/// stands there. A balloon that drifts then costs its own triangles, not the building's behind it.
class ShadowMap {
public:
    /// A map for a picture that is later halved filters more widely, with other taps in each of four pixels. A map
    /// keeps still things apart only where the driver copies textures itself.
    ShadowMap(int texels, bool supersampled, bool keepsStillApart = false);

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
    enum class Casters { All, Still, Restless };
    /// Draws the casters on the tiles, on the framebuffer that is bound.
    void DrawCasters(DrawKit& kit, const DrawList& list, const TileMask& tiles, Casters casters = Casters::All) const;
    bool IsRestless(ObjectId id) const { return std::ranges::binary_search(restless, id); }
    /// Takes note of what has moved, and returns the tiles where the map of what stands still has changed.
    TileMask Unsettled(DrawKit& kit, const DrawList& list, const Changes& changes);
    /// Makes the depth of one map that of the other on the tiles.
    static void CopyDepth(const gl::Surface& from, const gl::Surface& to, const TileMask& tiles);
    PixelArea DrawnOn(const TileMask& tiles) const;

    gl::Surface surface;
    bool supersampled;
    bool keepsStillApart;
    /// The casters left out of `still`, sorted: those that have moved while it was kept.
    std::vector<ObjectId> restless;
    std::optional<gl::Surface> still;
    Vec3 sunDirection;
    Bounds covered; ///< In the sun's space.
    Mat4 toClip{1};
};

} // namespace engine
