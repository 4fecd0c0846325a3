/*
 * Writes the gallery's files into the album's folder, printing each path once it is written, and
 * holds the register that every Page adds itself to.
 */
#include "gallery/Gallery.h"

#include "engine/render/ImageCodec.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace gallery {

void Album::Save(const std::string& name, const engine::Image& image) const
{
    SaveFile(name + ".png", engine::EncodePng(image));
}

void Album::SaveFile(const std::string& fileName, const std::string& contents) const
{
    const auto path = std::filesystem::path(folder) / fileName;
    // A name may contain folders of its own, which are made here as needed.
    std::filesystem::create_directories(path.parent_path());
    // The flush forces the bytes out before the stream is tested, so a full disk throws here
    // instead of passing unnoticed when the stream closes.
    if (!(std::ofstream(path, std::ios::binary) << contents << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
    std::cout << path.string() << '\n';
}

std::multimap<std::string, Page::Painter>& Page::All()
{
    // Pages are globals in several source files, and the order in which those are initialised is
    // not fixed. A static inside the function is built at the first call, so the map exists
    // whichever page comes first.
    static std::multimap<std::string, Painter> pages;
    return pages;
}

} // namespace gallery
