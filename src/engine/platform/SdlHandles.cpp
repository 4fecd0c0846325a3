/*
 * Turns a drawn picture into a surface SDL can use, and gives back the subsystems that were
 * started.
 */
#include "engine/platform/SdlHandles.h"

#include "engine/ui/Sprite.h"

#include <stdexcept>

namespace engine {

SdlSurface DrawOnSurface(const std::string& picture, Int2 size)
{
    constexpr int kChannels = 4;
    constexpr int kFull = 255;

    const std::shared_ptr<const Image> image = Sprite::Art(picture).Pixels(size);
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 0, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw std::runtime_error(SDL_GetError());

    // SDL takes straight alpha.
    auto* straight = static_cast<std::uint8_t*>(surface->pixels);
    for (std::size_t pixel = 0; pixel < image->pixels.size(); pixel += kChannels) {
        // The picture's colours are already multiplied by alpha, so they are divided by it: 64 at
        // alpha 128 becomes 127. Alpha 0 must not be divided by, and the limit keeps the result
        // within a byte.
        const std::uint8_t alpha = image->pixels[pixel + 3];
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            straight[channel] = alpha == 0 ? 0 : std::min(image->pixels[channel] * kFull / alpha, kFull);
        straight[pixel + 3] = alpha;
    }
    return surface;
}

SdlSubsystems::~SdlSubsystems()
{
    // SDL counts starts for each subsystem, so one that failed must not be given back.
    if (running)
        SDL_QuitSubSystem(flags);
}

} // namespace engine
