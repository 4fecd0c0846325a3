#include "support/ImageBomb.h"

#include <stdexcept>

namespace support {

std::string ImageBomb(std::string jpeg, int width, int height)
{
    // The frame's header: its marker, length and precision, then the height and the width, two bytes each.
    const std::size_t frame = jpeg.find("\xff\xc0");
    if (frame == std::string::npos || frame + 9 > jpeg.size())
        throw std::invalid_argument("Not a baseline JPEG");
    for (const auto& [at, value] : {std::pair{frame + 5, height}, std::pair{frame + 7, width}}) {
        jpeg[at] = static_cast<char>(value >> 8);
        jpeg[at + 1] = static_cast<char>(value & 0xff);
    }
    return jpeg;
}

} // namespace support
