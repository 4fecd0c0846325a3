#pragma once

#include "engine/core/Image.h"
#include "engine/core/Subsystem.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/TileMask.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class DrawKit;
class Entity;
class ScenePicture;
struct PictureLayers;
struct DrawList;

struct Overlay;

namespace gl {
class Framebuffer;
}

/// Draws scenes. With drawing on, an OpenGL 3.3 context must be current for as long as it lives.
class Renderer : public Subsystem<Renderer> {
public:
    explicit Renderer(bool drawing);
    ~Renderer();

    bool IsDrawing() const { return kit != nullptr; }

    /// Frames that a player watches put a steady pace before being complete: stills are spread over several frames,
    /// and on the software driver the scene is drawn more coarsely while the camera moves. Off at first.
    void SetLive(bool on) { live = on; }
    /// Whether a still that can wait may be made in this frame. The first to ask always may.
    bool HasTimeForStill();

    /// The last frame that was drawn complete: the scene's whole picture rather than a draft, and no still made, so
    /// none is likely to be waiting; 0 before any. The frames before it are the dearest after a new scene or window.
    std::uint64_t LastCompleteFrame() const { return lastCompleteFrame; }

    /// What is shown on and below an entity.
    static DrawList Collect(const Entity& root);

    /// Covers `target` with the main camera's view, with the overlay laid over it, and returns where the target
    /// changed. A target that keeps its picture is drawn again only there. Leaves `target` bound with depth, culling
    /// and blending off.
    std::vector<PixelArea> DrawScene(const gl::Framebuffer& target, const Overlay& overlay);
    /// A finely drawn still of the view's size. It binds other framebuffers. Without drawing it is transparent.
    Image DrawStill(DrawList list, const View& view);
    /// Once the stills of a frame have been made: frees their picture, which would otherwise stand beside everything
    /// that the rest of the frame draws, and starts the next frame's time for stills. In the window, on the software
    /// driver, what the driver freed while making them goes back to the system.
    void EndStills();

private:
    ScenePicture& PictureFor(const View& view);
    /// Frees the draft, which is made again when the camera next moves.
    void ForgetDraft();

    std::unique_ptr<DrawKit> kit;
    /// The screen's picture, its draft and the stills draw on these, where they fit.
    std::unique_ptr<PictureLayers> layers;
    std::unique_ptr<ScenePicture> screen;
    std::unique_ptr<ScenePicture> draft;
    std::unique_ptr<ScenePicture> still; ///< Kept for the stills of one frame, as they come in runs of one size.
    std::optional<std::chrono::steady_clock::time_point> firstStillOfFrame;
    View lastView;
    /// What the last frame showed, and where. A picture that is made again starts with nothing shown.
    const ScenePicture* lastShown = nullptr;
    std::uint64_t lastTarget = 0;
    std::uint64_t lastStillFrame = 0;
    std::optional<std::uint64_t> lastStillOnLayersFrame;
    std::uint64_t lastCompleteFrame = 0;
    int draftFramesLeft = 0;
    /// Frames since the draft was last shown.
    int restingFrames = 0;
    /// Whether what was freed has been handed back since the picture last drew a draft or a still.
    bool handedBack = false;
    bool live = false;
    bool software = false;
};

} // namespace engine
