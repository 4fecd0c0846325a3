#include "gallery/Gallery.h"

#include "engine/render/ImageCodec.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace gallery {

void Album::Save(const std::string& name, const engine::Image& image) const
{
    const auto path = std::filesystem::path(folder) / (name + ".png");
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << engine::EncodePng(image) << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
    std::cout << path.string() << '\n';
}

std::multimap<std::string, Page::Painter>& Page::All()
{
    static std::multimap<std::string, Painter> pages;
    return pages;
}

} // namespace gallery
