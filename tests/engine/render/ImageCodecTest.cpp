#include "engine/render/ImageCodec.h"
#include "support/ImageBomb.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Size = std::optional<std::pair<int, int>>;

TEST(ImageCodec, PicturesSurviveTheirFilesAndOtherBytesAreRefused)
{
    const Image image{1, 3, {255, 0, 0, 255, 0, 64, 128, 128, 0, 0, 0, 0}};
    const std::string png = EncodePng(image);
    EXPECT_EQ(DecodeImage(png).value().pixels, image.pixels);

    const Image photo = DecodeImage(EncodeJpeg({1, 1, {200, 100, 50, 255}})).value();
    EXPECT_NEAR(photo.pixels.at(0), 200, 4);
    EXPECT_NEAR(photo.pixels.at(2), 50, 4);

    for (const std::string& bytes : {std::string(), std::string("<svg width='1' height='1'/>"), png.substr(0, 40)})
        EXPECT_FALSE(DecodeImage(bytes)) << bytes;
}

TEST(ImageCodec, TheSizeIsReadFromTheHeaderAndALargerPictureIsRefusedBeforeDecoding)
{
    const Image wide{5, 2, std::vector<std::uint8_t>(5 * 2 * 4, 255)};
    const std::string jpeg = EncodeJpeg(wide);
    const std::string png = EncodePng(wide);
    EXPECT_EQ(ImageSize(jpeg), Size({5, 2}));
    EXPECT_EQ(ImageSize(png), Size({5, 2}));
    // Cut before the size, or with no frame before the scan.
    for (const std::string& bytes :
         {png.substr(0, 20), jpeg.substr(0, jpeg.find("\xff\xc0") + 6), std::string("\xff\xd8\xff\xda\0\2", 6)})
        EXPECT_EQ(ImageSize(bytes), std::nullopt);

    const std::string bomb = support::ImageBomb(jpeg, 20000, 20000);
    EXPECT_EQ(ImageSize(bomb), Size({20000, 20000}));
    const auto start = std::chrono::steady_clock::now();
    for (const ImageLimits limits : {ImageLimits{}, ImageLimits{.side = 30000}, ImageLimits{.side = 4, .pixels = 100}})
        EXPECT_THROW(DecodeImage(limits.side == 4 ? png : bomb, limits), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_TRUE(DecodeImage(png, {.side = 5, .pixels = 10}));
}

TEST(ImageCodec, APictureDecodedApartIsTheSameAndBringsItsRefusalAlong)
{
    const Image image{2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 255)};
    EXPECT_EQ(DecodeImageApart(EncodePng(image), {}).get().value().pixels, image.pixels);
    EXPECT_FALSE(DecodeImageApart("not a picture", {}).get());
    std::future<std::optional<Image>> refused = DecodeImageApart(EncodePng(image), {.side = 1});
    EXPECT_THROW(refused.get(), std::runtime_error);
}

// As the program ends, after every destructor, the leak check stops and reads every thread there is: no decoder may
// still be running then, even for a picture that nobody waits for.
TEST(ImageCodec, ADecoderWhoseResultIsDroppedHasEndedWhenTheProgramExits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string picture = EncodePng({2048, 2048, std::vector<std::uint8_t>(std::size_t(2048) * 2048 * 4, 90)});
    EXPECT_EXIT(
        {
            // Run after the decoders' own ending, which is registered later, when they are first used.
            std::atexit([] {
                std::size_t threads = 0;
                for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
                    ++threads;
                std::_Exit(threads == 1 ? 0 : 1);
            });
            DecodeImageApart(picture, {});
            std::exit(2);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
