#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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

} // namespace
} // namespace engine
