#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/ui/PaintList.h"

#include <map>

namespace engine {

/// Draws a PaintList with OpenGL. An image is kept as a texture for as long as it lives and is drawn now and then.
class InterfacePainter {
public:
    InterfacePainter();

    /// Over what the bound framebuffer holds.
    void Paint(const PaintList& list, Int2 screenSize);

private:
    struct KeptTexture {
        /// In place of mipmaps, for which the software driver would stall a frame to compile more shaders.
        std::map<int, gl::Texture> byHalvings;
        int idleFrames = 0;
    };

    const gl::Program& ProgramFor(const PaintList::Batch& batch) const;
    const gl::Texture& TextureFor(const PaintList::Batch& batch);

    gl::Program plain;
    gl::Program textured;
    gl::Program fadedPlain;
    gl::Program fadedTextured;
    gl::VertexArray triangles;
    std::map<std::weak_ptr<const Image>, KeptTexture, std::owner_less<>> textures;
};

} // namespace engine
