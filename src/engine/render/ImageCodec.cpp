#include "engine/render/ImageCodec.h"

#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kJpegQuality = 90;
/// More than the headers and tables of either format take.
constexpr std::size_t kFileOverhead = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::string Encode(Image image, const std::function<int(SDL_Surface*, SDL_RWops*)>& save)
{
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4)
        if (const int alpha = pixel[3]; alpha > 0 && alpha < 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                             image.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes(2 * image.pixels.size() + kFileOverhead, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (image.pixels.empty() || !surface || !stream || save(surface.get(), stream.get()) != 0)
        throw std::runtime_error(std::string("A picture cannot be encoded: ") + SDL_GetError());
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

} // namespace

std::optional<Image> DecodeImage(std::string_view bytes)
{
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())))
        return std::nullopt;
    const Surface loaded(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(4) * rgba->w * rgba->h)};
    auto out = image.pixels.begin();
    for (std::ptrdiff_t row = 0; row < rgba->h; ++row) {
        const std::uint8_t* in = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        for (int column = 0; column < rgba->w; ++column, in += 4) {
            for (int channel = 0; channel < 3; ++channel)
                *out++ = static_cast<std::uint8_t>((in[channel] * in[3] + 127) / 255);
            *out++ = in[3];
        }
    }
    return image;
}

std::string EncodePng(const Image& image)
{
    return Encode(image, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Image& image)
{
    return Encode(image, [](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, kJpegQuality);
    });
}

} // namespace engine
