#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/pipeline/Damage.h"
#include "engine/render/pipeline/PictureLayers.h"
#include "engine/render/pipeline/ShadowMap.h"

#include <memory>
#include <optional>

namespace engine {

/// How many pixels things at typical depths move at most, from one view to another of the same size.
float PixelShift(const View& from, const View& to);

/// A picture of a scene that is kept up to date by drawing again only the tiles that a change can reach.
///
/// Solid things are first drawn as colour, normal and distance, and lit afterwards, once for each pixel. Patches,
/// see-through things, sprites and outlines go on top, and last the edges are smoothed.
class ScenePicture {
public:
    /// A draft is drawn smaller than it is shown, and a supersampled picture at twice the size.
    enum class Finish { Draft, Plain, Supersampled };
    /// A picture that is shown once and then left, such as a still, finishes on its colours rather than on a texture of
    /// its own, as nothing reads them after the light. Its next update draws it whole again.
    enum class Keeping { Everything, ShownOnly };

    /// It draws on `shared` if they hold it, else on layers of its own. Shared layers must outlive it.
    ScenePicture(DrawKit& kit, Int2 shownSize, Finish finish, Keeping keeping = Keeping::Everything,
                 PictureLayers* shared = nullptr);
    ~ScenePicture();
    ScenePicture(const ScenePicture&) = delete;
    ScenePicture& operator=(const ScenePicture&) = delete;

    /// The size of the layers that a picture shown at this size with this finish draws on.
    static Int2 DrawnSize(Int2 shownSize, Finish finish);

    Int2 ShownSize() const { return shownSize; }
    /// Whether it draws on layers that it was lent.
    bool SharesLayers() const { return !ownLayers; }
    /// The view's own size is ignored.
    void Update(DrawList newList, View newView);
    /// The tiles that the last update drew again.
    const TileMask& Changed() const { return changed; }
    /// With the overlay laid over the picture, if it has the target's size; only on the tiles `within`, if given, when
    /// the picture has the target's size. Leaves `target` bound, with the depth test, the stencil test, culling and
    /// blending off.
    void Show(const gl::Framebuffer& target, const Overlay& overlay = {}, const TileMask* within = nullptr) const;
    /// The same for a scene without a camera, which shows nothing but its backdrop. It needs no picture, so a first
    /// frame of the interface alone makes none, nor compiles their shaders.
    static void ShowBackdrop(DrawKit& kit, const gl::Framebuffer& target, Color background, const Overlay& overlay);

private:
    /// Puts the shader in use and gives it the camera and the daylight.
    const gl::Program& Use(Shader shader) const;
    const gl::Program& UseOnSurfaces(Shader shader) const;
    /// Binds a framebuffer of the layers, to draw on the picture's part of it.
    void Bind(const gl::Framebuffer& framebuffer, Int2 part) const;

    void DrawSurfaces(const TileMask& tiles);
    void DrawOcclusion(const TileMask& tiles);
    void DrawBackground(const Damage& damage);
    void DrawLight(const Damage& damage);
    void DrawPatches(const Damage& damage);
    void DrawSeeThrough(const TileMask& tiles);
    /// The parts of things with a `hiddenAlpha` that solid things hide, over those; on the stencil's marked tiles.
    void DrawHidden(const TileMask& tiles);
    void DrawSprites();
    /// Draws the outlined things flat, and returns the tiles that their outlines take.
    TileMask DrawSilhouettes(const Damage& damage);
    void DrawOutlines(const TileMask& tiles);
    float OutlineWidth() const;
    void SmoothEdges(const Damage& damage);

    DrawKit::Pass Drawn() const { return drafting ? DrawKit::Pass::Draft : DrawKit::Pass::Finished; }
    const gl::Texture& Finished() const { return finished ? finished->texture : layers->albedo; }

    DrawKit& kit;
    /// Tells this picture from the others that share its layers.
    std::uint64_t identity;
    bool drafting;
    /// Whether the colours hold the finished picture rather than the surfaces.
    bool surfacesSpent = false;
    Int2 shownSize;
    Int2 size;
    DrawList list;
    View view;
    TileMask changed{size};

    ShadowMap shadows;
    std::unique_ptr<PictureLayers> ownLayers;
    PictureLayers* layers;
    /// From the picture's lower left corner to beyond what is outlined.
    std::optional<gl::Surface> silhouettes;
    /// Nothing is drawn on the silhouettes beyond this.
    PixelArea silhouettesDrawn;
    /// Only for a picture that keeps everything.
    std::optional<gl::Surface> finished;
};

} // namespace engine
