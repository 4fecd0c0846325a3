#pragma once

#include "engine/core/Image.h"

#include <functional>
#include <map>
#include <string>

namespace gallery {

/// The folder that the pictures go to, and the filter that chooses among them.
class Album {
public:
    Album(std::string folder, std::string filter) : folder(std::move(folder)), filter(std::move(filter)) {}

    /// Whether the name contains the filter. A page with many slow pictures asks before it draws each.
    bool Wants(const std::string& name) const { return name.find(filter) != std::string::npos; }
    /// Whether a page may hold a wanted picture, given that its pictures' names begin with its own.
    bool WantsPage(const std::string& name) const { return Wants(name) || filter.starts_with(name); }
    /// Writes `name`.png.
    void Save(const std::string& name, const engine::Image& image) const;
    /// Writes a file beside the pictures, such as a save that the real program can start from.
    void SaveFile(const std::string& fileName, const std::string& contents) const;

private:
    std::string folder;
    std::string filter;
};

/// Defining one adds a page to the gallery. A page starts its own host and saves any number of pictures, whose names
/// begin with the page's.
///
///     const gallery::Page kPots("pots", [](const gallery::Album& album) {
///         support::TestHost host(support::Drawing::On);
///         album.Save("pots", host.Screenshot());
///     });
class Page {
public:
    using Painter = std::function<void(const Album&)>;

    Page(std::string name, Painter painter) { All().emplace(std::move(name), std::move(painter)); }

    static std::multimap<std::string, Painter>& All();
};

} // namespace gallery
