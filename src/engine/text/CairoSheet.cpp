/*
 * Pairs a Cairo image surface with the context that draws on it, and copies the finished drawing
 * out as RGBA bytes.
 */
#include "engine/text/CairoSheet.h"

#include <algorithm>
#include <cstring>

namespace engine {

CairoSheet::CairoSheet(Int2 size)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::clamp(size.x, 1, kLongestSide),
                                         std::clamp(size.y, 1, kLongestSide)),
              cairo_surface_destroy),
      pen(cairo_create(surface.get()), cairo_destroy)
{
}

Image CairoSheet::ToImage() const
{
    // Drawing still pending must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface.get());
    Image image{cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
    image.pixels.resize(std::size_t(4) * image.width * image.height);
    // Rows of four-byte pixels have no padding.
    const unsigned char* source = cairo_image_surface_get_data(surface.get());
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) {
        std::uint32_t argb = 0;
        // Cairo keeps a pixel as one 32-bit word in the machine's byte order, so shifts work on
        // any machine. Colours stay multiplied by alpha: half-transparent white comes out as about
        // 128 in all four bytes.
        std::memcpy(&argb, source + at, sizeof argb);
        image.pixels[at] = argb >> 16 & 0xff;
        image.pixels[at + 1] = argb >> 8 & 0xff;
        image.pixels[at + 2] = argb & 0xff;
        image.pixels[at + 3] = argb >> 24;
    }
    return image;
}

} // namespace engine
