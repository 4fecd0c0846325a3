#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory: sRGB, four bytes each (red, green, blue, alpha), alpha premultiplied, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
