/*
 * Builds framebuffers over textures, directs drawing to them and reads them back. The constructor
 * sorts the textures by format into depth and colour attachments. It leaves the new framebuffer
 * bound, and so does Read, so both change where later draws go.
 */
#include "engine/render/gl/Framebuffer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

namespace engine::gl {

namespace {

Name NewFramebuffer()
{
    GLuint number = 0;
    glGenFramebuffers(1, &number);
    return {number, [](unsigned old) { glDeleteFramebuffers(1, &old); }};
}

} // namespace

Framebuffer::Framebuffer(std::initializer_list<const Texture*> textures)
    : name(NewFramebuffer()), size((*textures.begin())->Size())
{
    static std::uint64_t made = 0;
    // Counting starts at 1, since the window's identity is 0.
    identity = ++made;
    Bind();
    std::vector<GLenum> colors;
    for (const Texture* texture : textures) {
        // Colours are numbered without gaps: Rgba, Shadow, Float become colour 0, depth and colour
        // 1.
        GLenum attachment = GL_DEPTH_ATTACHMENT;
        if (texture->GetFormat() == Texture::Format::DepthStencil)
            attachment = GL_DEPTH_STENCIL_ATTACHMENT;
        else if (texture->GetFormat() != Texture::Format::Shadow)
            attachment = colors.emplace_back(GL_COLOR_ATTACHMENT0 + colors.size());
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture->Number(), 0);
    }
    // With depth alone there is no colour to draw or read; the entry also gives `front` below
    // something to return.
    if (colors.empty())
        colors.push_back(GL_NONE);
    glDrawBuffers(static_cast<GLsizei>(colors.size()), colors.data());
    glReadBuffer(colors.front());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw on a texture of this size or kind");
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, size.x, size.y);
}

Image Framebuffer::Read() const
{
    // Four bytes a pixel fit OpenGL's default row alignment of four, so no padding comes between
    // rows.
    const std::ptrdiff_t pitch = std::ptrdiff_t(size.x) * 4;
    Image image{size.x, size.y, std::vector<std::uint8_t>(pitch * size.y)};
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and the
    // middle one stays.
    for (int row = 0; row < size.y / 2; ++row) {
        const auto top = image.pixels.begin() + row * pitch;
        std::swap_ranges(top, top + pitch, image.pixels.end() - (row + 1) * pitch);
    }
    return image;
}

} // namespace engine::gl
