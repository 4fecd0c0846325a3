#include "engine/render/ImageCodec.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr int kJpegQuality = 90;
/// More than the headers and tables of either format take.
constexpr std::size_t kFileOverhead = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// Where a PNG's width and height are: after its signature and its header chunk's length and type.
constexpr std::size_t kPngSizeAt = 16;
constexpr unsigned kJpegStart = 0xd8;
constexpr unsigned kJpegEnd = 0xd9;
constexpr unsigned kJpegScan = 0xda;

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

/// The decoders that have been started. One whose result was dropped finishes on its own, and is joined once it has:
/// as the next picture starts, or at the latest as the program ends, so that none still runs when it exits.
class Decoders {
public:
    static Decoders& Get()
    {
        static Decoders decoders;
        return decoders;
    }

    template <typename Work>
    void Start(Work work)
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(running, [](const Decoder& decoder) { return decoder.done->load(); });
        auto done = std::make_shared<std::atomic<bool>>(false);
        running.push_back({std::jthread([work = std::move(work), done]() mutable {
                               work();
                               *done = true;
                           }),
                           done});
    }

private:
    struct Decoder {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    std::mutex mutex;
    std::list<Decoder> running;
};

} // namespace

std::optional<std::pair<int, int>> ImageSize(std::string_view bytes)
{
    const auto byte = [&bytes](std::size_t at) { return at < bytes.size() ? std::uint8_t(bytes[at]) : 0U; };
    const auto word = [&byte](std::size_t at) { return int(byte(at) << 8U | byte(at + 1)); };
    if (bytes.starts_with(kPngSignature)) {
        // The first chunk is the header: its length, "IHDR", then width and height in four bytes each.
        if (bytes.size() < kPngSizeAt + 8 || bytes.substr(kPngSizeAt - 4, 4) != "IHDR")
            return std::nullopt;
        const auto side = [&word](std::size_t at) {
            const std::uint32_t value = std::uint32_t(word(at)) << 16U | std::uint32_t(word(at + 2));
            return int(std::min<std::uint32_t>(value, INT32_MAX));
        };
        return std::pair(side(kPngSizeAt), side(kPngSizeAt + 4));
    }
    if (byte(0) != 0xff || byte(1) != kJpegStart)
        return std::nullopt;
    // Segments follow the start, each a marker and a length, until the frame's header gives the size.
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (byte(at) != 0xff)
            return std::nullopt;
        const unsigned marker = byte(at + 1);
        if (marker == 0xff) {
            ++at; // fill
            continue;
        }
        if (marker == kJpegStart || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2; // a marker without a segment
            continue;
        }
        if (marker == kJpegScan || marker == kJpegEnd)
            return std::nullopt;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame)
            return bytes.size() < at + 9 ? std::nullopt : std::optional(std::pair(word(at + 7), word(at + 5)));
        at += 2 + word(at + 2);
    }
    return std::nullopt;
}

std::optional<Image> DecodeImage(std::string_view bytes, const ImageLimits& limits)
{
    const std::optional<std::pair<int, int>> size = ImageSize(bytes);
    if (!size)
        return std::nullopt;
    const auto [width, height] = *size;
    if (width > limits.side || height > limits.side || std::int64_t(width) * height > limits.pixels)
        throw std::runtime_error("A picture of " + std::to_string(width) + "×" + std::to_string(height) +
                                 " pixels is larger than is taken");
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // Decoded as the kind that the size was read from, whatever else the bytes might pass for.
    Surface loaded(stream ? IMG_LoadTyped_RW(stream.get(), 0, bytes.starts_with(kPngSignature) ? "PNG" : "JPG")
                          : nullptr,
                   SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    loaded.reset();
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

std::future<std::optional<Image>> DecodeImageApart(std::string bytes, const ImageLimits& limits)
{
    std::promise<std::optional<Image>> promise;
    std::future<std::optional<Image>> decoded = promise.get_future();
    // The thread owns the bytes and the promise, and so needs nothing of its caller's.
    Decoders::Get().Start([bytes = std::move(bytes), limits, promise = std::move(promise)]() mutable {
        try {
            promise.set_value(DecodeImage(bytes, limits));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    });
    return decoded;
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
