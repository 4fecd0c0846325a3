#pragma once

#include "engine/core/Image.h"

/// The interface draws a picture from a copy halved until it is less than about twice the size it is shown at, in
/// place of mipmaps.
namespace engine::Halving {

/// How many times an image so wide is halved to be shown that many pixels wide.
int HalvingsFor(int imageWidth, float shownWidth);
/// Each pixel the mean of four.
Image Halved(const Image& image);
Image Halved(Image image, int halvings);

} // namespace engine::Halving
