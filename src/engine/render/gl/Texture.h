#pragma once

#include "engine/core/Image.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Name.h"

namespace engine::gl {

/// A two-dimensional texture, clamped at its edges.
class Texture {
public:
    /// Rgba and Grey are filtered linearly. Shadow is a depth that is read by filtered comparison.
    enum class Format { Rgba, Grey, Float, DepthStencil, Shadow };

    /// The contents are undefined.
    Texture(Int2 size, Format format);
    /// The image's top row lies at v = 0.
    explicit Texture(const Image& image);

    Int2 Size() const { return size; }
    Format GetFormat() const { return format; }
    unsigned Number() const { return name; }
    void Bind(int unit = 0) const;

private:
    Texture(Int2 size, Format format, const void* pixels);

    Name name;
    Int2 size;
    Format format;
};

} // namespace engine::gl
