#pragma once

#include "engine/core/Image.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

/// The content's SVG files, read when first needed and kept. A missing or broken one throws ContentError.
namespace engine::VectorArt {

Vec2 NaturalSize(const std::string& contentName);
/// Stretched to exactly that size. The same image is returned for as long as there is room to keep it.
std::shared_ptr<const Image> Rasterize(const std::string& contentName, Int2 size);
/// Lets go of the images that nothing shows any more, such as those of a window that was closed.
void ForgetUnused();
/// True for an icon that is drawn in white, with `currentColor`, in order to be tinted.
bool IsOneColorIcon(const std::string& contentName);

std::string IconFile(const std::string& icon);

} // namespace engine::VectorArt
