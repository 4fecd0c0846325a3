#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/pipeline/TileMask.h"

#include <cstdint>
#include <map>

namespace engine {

/// The working layers of a scene's picture: its surfaces (colour, normal, distance, depth), the light on them and the
/// contact shade at half the size. What a picture shows lives apart from them, so pictures that are never drawn at the
/// same moment can share one set, each drawing on its lower left part: the screen, its draft and the stills of a frame
/// take some megabytes less together than each with its own, and the driver never has to find room for more. A picture
/// draws again, at its next change, what the others have drawn over.
struct PictureLayers {
    explicit PictureLayers(Int2 size) : size(size) {}

    /// Whether a picture of this size fits on them.
    bool Holds(Int2 picture) const { return picture.x <= size.x && picture.y <= size.y; }

    Int2 size;
    using Format = gl::Texture::Format;
    gl::Texture albedo{size, Format::Rgba};
    gl::Texture normals{size, Format::Rgba};
    gl::Texture distances{size, Format::Float};
    gl::Texture depth{size, Format::DepthStencil};
    gl::Texture lit{size, Format::Rgba};
    gl::Framebuffer surfacePass{&albedo, &normals, &distances, &depth};
    gl::Framebuffer lightPass{&lit, &depth};
    gl::Framebuffer onAlbedo{&albedo};
    gl::Surface grainyOcclusion{size / 2, Format::Grey};
    gl::Surface occlusion{size / 2, Format::Grey};
    /// Where the others have drawn since each picture last drew, by picture. One that has not drawn here yet has none.
    std::map<std::uint64_t, PixelArea> drawnOver;

    /// Once a picture has drawn on its part.
    void DrawnOn(std::uint64_t picture, const PixelArea& part)
    {
        for (auto& [other, area] : drawnOver)
            area = area.With(part);
        drawnOver[picture] = {};
    }
};

} // namespace engine
