#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Pacer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/ui/PaintCells.h"
#include "engine/ui/PaintList.h"

#include <map>
#include <optional>

namespace engine {

/// Draws a PaintList with OpenGL. An image is kept as a texture for as long as it lives and is drawn now and then.
class InterfacePainter {
public:
    InterfacePainter();

    /// Brings a layer of the screen's size up to date with the list, and returns it for laying over the picture. Only
    /// what changed is drawn again: a software renderer takes far longer over a few hundred draws than over laying one
    /// picture on another. It binds other framebuffers.
    Overlay Paint(const PaintList& list, Int2 screenSize);

private:
    struct KeptTexture {
        /// In place of mipmaps, for which the software driver would stall a frame to compile more shaders.
        std::map<int, gl::Texture> byHalvings;
        int idleFrames = 0;
    };

    /// Draws on the layer what falls on the areas, which are cleared first.
    void Draw(const PaintList& list, const PaintCells& cells, const std::vector<Area>& areas, Int2 screenSize);
    /// With the list's triangles and the programs ready, and blending on.
    void DrawOn(const PaintList& list, const PaintCells& cells, const Area& area);
    static void Scissor(const Area& area);
    const gl::Program& ProgramFor(const PaintList::Batch& batch) const;
    const gl::Texture& TextureFor(const PaintList::Batch& batch);

    gl::Program plain;
    gl::Program textured;
    gl::Program fadedPlain;
    gl::Program fadedTextured;
    gl::VertexArray triangles;
    gl::Pacer pacer;
    std::optional<gl::Surface> layer;
    PaintCells painted;
    std::map<std::weak_ptr<const Image>, KeptTexture, std::owner_less<>> textures;
};

} // namespace engine
