#pragma once

#include "engine/render/gl/Texture.h"

#include <cstdint>
#include <initializer_list>

namespace engine::gl {

/// Somewhere to draw: the window, or textures of one size, which must outlive it.
class Framebuffer {
public:
    /// `keepsPicture` when what is drawn there stays from one frame to the next.
    static Framebuffer Window(Int2 size, bool keepsPicture = false) { return Framebuffer(size, keepsPicture); }
    /// The colour textures take the shader's outputs in the order given.
    Framebuffer(std::initializer_list<const Texture*> textures);

    Int2 Size() const { return size; }
    /// Whether the picture drawn here last is still there, so that only what changed has to be drawn again. Textures
    /// keep theirs.
    bool KeepsPicture() const { return keepsPicture; }
    /// The same for the window's from frame to frame, and another for every texture framebuffer ever made.
    std::uint64_t Identity() const { return identity; }
    /// Draws go here from now on, over the whole of it.
    void Bind() const;
    Image Read() const;

private:
    Framebuffer(Int2 size, bool keepsPicture) : name(0, nullptr), size(size), keepsPicture(keepsPicture) {}

    Name name;
    Int2 size;
    bool keepsPicture = true;
    std::uint64_t identity = 0;
};

/// A texture with the framebuffer that draws on it.
struct Surface {
    explicit Surface(Int2 size, Texture::Format format = Texture::Format::Rgba) : texture(size, format) {}

    Texture texture;
    Framebuffer framebuffer{&texture};
};

} // namespace engine::gl
