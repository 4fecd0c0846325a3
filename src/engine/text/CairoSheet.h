#pragma once

#include "engine/core/Image.h"
#include "engine/core/Math.h"

#include <cairo.h>

#include <memory>

namespace engine {

/// A clear surface for Cairo to draw on. Private to the engine.
class CairoSheet {
public:
    static constexpr int kLongestSide = 8192;

    /// Sides are kept between 1 and kLongestSide.
    explicit CairoSheet(Int2 size);

    cairo_t* Pen() const { return pen.get(); }
    Image ToImage() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen;
};

} // namespace engine
