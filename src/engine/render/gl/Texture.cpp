/*
 * Makes OpenGL textures and fills them from images. The public constructors both lead to the
 * private one, which takes the driver's formats and the filter from StorageOf and leaves the new
 * texture bound. Only mipmap level 0 is ever given.
 */
#include "engine/render/gl/Texture.h"

#include <epoxy/gl.h>

namespace engine::gl {

namespace {

struct Storage {
    GLint internal;
    GLenum channels;
    GLenum type;
    GLint filter;
};

Storage StorageOf(Texture::Format format)
{
    switch (format) {
    case Texture::Format::Grey: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_LINEAR};
    case Texture::Format::Float: return {GL_R32F, GL_RED, GL_FLOAT, GL_NEAREST};
    case Texture::Format::DepthStencil:
        return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_NEAREST};
    case Texture::Format::Shadow: return {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, GL_LINEAR};
    // Rgba takes the return after the switch, so that every path returns a value.
    case Texture::Format::Rgba: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR};
}

Name NewTexture()
{
    GLuint number = 0;
    glGenTextures(1, &number);
    return {number, [](unsigned old) { glDeleteTextures(1, &old); }};
}

} // namespace

Texture::Texture(Int2 size, Format format) : Texture(size, format, nullptr) {}

Texture::Texture(const Image& image) : Texture({image.width, image.height}, Format::Rgba, image.pixels.data()) {}

Texture::Texture(Int2 size, Format format, const void* pixels) : name(NewTexture()), size(size), format(format)
{
    const Storage storage = StorageOf(format);
    Bind();
    // When `pixels` is null, this reserves the storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, storage.internal, size.x, size.y, 0, storage.channels, storage.type, pixels);
    // The default filter for shrinking reads mipmaps, and with level 0 alone the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, storage.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, storage.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler then gets the result of comparing depths, and the linear filter can blend
    // the results of neighbouring texels.
    if (format == Format::Shadow)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Bind(int unit) const
{
    // The unit stays active, so later calls on GL_TEXTURE_2D reach this texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

} // namespace engine::gl
