#pragma once

#include "engine/render/gl/Texture.h"

#include <initializer_list>

namespace engine::gl {

/// Somewhere to draw: the window, or textures of one size, which must outlive it.
class Framebuffer {
public:
    static Framebuffer Window(Int2 size) { return Framebuffer(size); }
    /// The colour textures take the shader's outputs in the order given.
    Framebuffer(std::initializer_list<const Texture*> textures);

    Int2 Size() const { return size; }
    /// Draws go here from now on, over the whole of it.
    void Bind() const;
    Image Read() const;
    /// Copies the depth of a rectangle of pixels, from `min` on, to the same place in `target`, whose depth is of the
    /// same kind. The scissor test must be off.
    void CopyDepth(const Framebuffer& target, Int2 min, Int2 size) const;

private:
    explicit Framebuffer(Int2 size) : name(0, nullptr), size(size) {}

    Name name;
    Int2 size;
};

/// A texture with the framebuffer that draws on it.
struct Surface {
    explicit Surface(Int2 size, Texture::Format format = Texture::Format::Rgba) : texture(size, format) {}

    Texture texture;
    Framebuffer framebuffer{&texture};
};

} // namespace engine::gl
