#include "engine/ui/Halving.h"

#include <algorithm>

namespace engine::Halving {
namespace {

/// An image is halved while it is more than this many times as wide as it is drawn, so that it does not sparkle.
constexpr float kHalvedFrom = 1.85F;

} // namespace

int HalvingsFor(int imageWidth, float shownWidth)
{
    int halvings = 0;
    while (static_cast<float>(imageWidth >> halvings) > kHalvedFrom * std::max(shownWidth, 1.0F))
        ++halvings;
    return halvings;
}

Image Halved(const Image& image)
{
    Image half{std::max(image.width / 2, 1), std::max(image.height / 2, 1), {}};
    half.pixels.reserve(std::size_t(4) * half.width * half.height);
    const int across = image.width > 1 ? 4 : 0;
    const int down = image.height > 1 ? 4 * image.width : 0;
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                const std::uint8_t* at = &image.pixels[2 * (y * down + x * across) + channel];
                half.pixels.push_back(std::uint8_t((at[0] + at[across] + at[down] + at[down + across] + 2) / 4));
            }
    return half;
}

Image Halved(Image image, int halvings)
{
    for (; halvings > 0; --halvings)
        image = Halved(image);
    return image;
}

} // namespace engine::Halving
