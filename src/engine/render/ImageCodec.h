#pragma once

#include "engine/core/Image.h"

#include <optional>
#include <string>
#include <string_view>

/// Pictures to and from the bytes of their files. None of it needs drawing.
namespace engine {

/// Nothing unless the bytes are a whole PNG or JPEG.
std::optional<Image> DecodeImage(std::string_view bytes);
/// Throws for an image without pixels.
std::string EncodePng(const Image& image);
/// Throws for an image without pixels. The alpha is dropped.
std::string EncodeJpeg(const Image& image);

} // namespace engine
