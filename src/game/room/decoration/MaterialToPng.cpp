/*
 * Lays the tints of an entity's mesh renderers out in a square grid, encodes the picture as PNG
 * and writes it under the given data folder. A missing target, no renderers or a useless square
 * size ends the work with a logged error before any folder is made.
 */
#include "game/room/decoration/MaterialToPng.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace game {

namespace {

engine::Image Palette(const std::vector<engine::MeshRenderer*>& renderers, int squareSize)
{
    const auto count = static_cast<int>(renderers.size());
    // The smallest square grid that holds them all: 5 renderers give 3 columns, and the 4 squares
    // left over stay transparent.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int side = columns * squareSize;
    engine::Image image{side, side, {}};
    for (int pixel = 0; pixel < side * side; ++pixel) {
        // Whole-number division, left to right, so the order matters. With 3 columns of 32 pixels,
        // pixel 3300 is in row 34 and column 36, which is square 1 * 3 + 1 = 4.
        const int square = pixel / side / squareSize * columns + pixel % side / squareSize;
        // One square to a renderer, so renderers that share a material repeat its colour.
        const engine::Color color = square < count ? renderers[square]->material.tint : engine::Color{0, 0, 0, 0};
        for (const float channel : {color.r * color.a, color.g * color.a, color.b * color.a, color.a})
            image.pixels.push_back(static_cast<std::uint8_t>(std::lround(engine::Clamp01(channel) * 255)));
    }
    return image;
}

} // namespace

void MaterialToPng::GenerateColorTexture(const std::string& dataFolder) const
{
    if (!targetRenderer)
        return engine::Log::Error("Target Renderer is not set.");
    const auto renderers = targetRenderer->FindAll<engine::MeshRenderer>();
    if (renderers.empty())
        return engine::Log::Error("No materials found on the target renderer.");
    if (squareSize <= 0)
        return engine::Log::Error("Failed to encode texture to PNG.");

    const std::string folder = dataFolder + "/Materials/Plants/Pallets";
    const std::string path = folder + "/" + targetRenderer->name + ".png";
    std::filesystem::create_directories(folder);
    engine::FileSystem().Replace(path, engine::EncodePng(Palette(renderers, squareSize)));
    engine::Log::Info("Texture saved to: " + path);
}

} // namespace game
