#pragma once

#include "engine/core/Image.h"

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Pictures to and from the bytes of their files. None of it needs drawing.
namespace engine {

/// How large a picture from outside may be. A small file can claim a huge picture, which would take gigabytes and
/// seconds to decode, so the claim is read before anything is decoded.
struct ImageLimits {
    int side = 8192;
    std::int64_t pixels = std::int64_t(1) << 24;
};

/// Width and height as the header of a PNG or JPEG gives them; nothing for other bytes.
std::optional<std::pair<int, int>> ImageSize(std::string_view bytes);
/// Nothing unless the bytes are a whole PNG or JPEG. Throws, before decoding, for a picture beyond the limits.
std::optional<Image> DecodeImage(std::string_view bytes, const ImageLimits& limits = {});
/// The same on a thread of its own, so that a frame never waits for it. Dropping the result does not wait either.
std::future<std::optional<Image>> DecodeImageApart(std::string bytes, const ImageLimits& limits);
/// Throws for an image without pixels.
std::string EncodePng(const Image& image);
/// Throws for an image without pixels. The alpha is dropped.
std::string EncodeJpeg(const Image& image);

} // namespace engine
