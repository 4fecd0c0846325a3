#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/pipeline/Changes.h"
#include "engine/render/pipeline/DrawKit.h"

namespace engine {

/// The scene as the sun sees it. It is kept from frame to frame, and only the tiles where something changed are
/// cleared and drawn again, from every caster that reaches them.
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
    /// Draws the casters on the tiles, on the framebuffer that is bound.
    void DrawCasters(DrawKit& kit, const DrawList& list, const TileMask& tiles) const;

    gl::Surface surface;
    bool supersampled;
    Vec3 sunDirection;
    Bounds covered; ///< In the sun's space.
    Mat4 toClip{1};
};

} // namespace engine
