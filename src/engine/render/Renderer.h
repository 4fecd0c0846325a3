#pragma once

#include "engine/core/Image.h"
#include "engine/core/Subsystem.h"
#include "engine/render/View.h"

#include <memory>

namespace engine {

class DrawKit;
class Entity;
class ScenePicture;
struct DrawList;

namespace gl {
class Framebuffer;
}

/// Draws scenes. With drawing on, an OpenGL 3.3 context must be current for as long as it lives.
class Renderer : public Subsystem<Renderer> {
public:
    explicit Renderer(bool drawing);
    ~Renderer();

    bool IsDrawing() const { return kit != nullptr; }

    /// What is shown on and below an entity.
    static DrawList Collect(const Entity& root);

    /// Covers `target` with the main camera's view, and leaves it bound with depth, culling and blending off.
    void DrawScene(const gl::Framebuffer& target);
    /// A finely drawn still of the view's size. It binds other framebuffers. Without drawing it is transparent.
    Image DrawStill(DrawList list, const View& view);

private:
    std::unique_ptr<DrawKit> kit;
    std::unique_ptr<ScenePicture> screen;
    std::unique_ptr<ScenePicture> still; ///< Kept until the next frame, as stills tend to come in runs of one size.
    bool software = false;
};

} // namespace engine
