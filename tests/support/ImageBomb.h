#pragma once

#include <string>

namespace support {

/// A JPEG file of the same few bytes whose header claims `width` × `height` pixels. The decoder believes it, fills in
/// the missing data, and takes memory for the whole picture.
std::string ImageBomb(std::string jpeg, int width, int height);

} // namespace support
