/*
 * Finds the content folder once, on first use, and checks, reads and lists files by names relative
 * to it.
 */
#include "engine/core/Content.h"

#include "engine/core/ContentError.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine::Content {
namespace {

namespace fs = std::filesystem;

const fs::path& RootPath()
{
    static const fs::path root = [] {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path installed = programFolder.parent_path() / "share" / "verdalia";
        const fs::path beside = programFolder / "content";
        // The folder beside the program wins. If neither exists, that one is still returned, and
        // the failure shows up when something is read or listed.
        return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
    }();
    return root;
}

} // namespace

std::string Root()
{
    return RootPath();
}

bool Exists(const std::string& name)
{
    std::error_code unreadable;
    return fs::is_regular_file(RootPath() / name, unreadable);
}

std::string Read(const std::string& name)
{
    std::error_code error;
    const fs::path path = RootPath() / name;
    const auto size = fs::file_size(path, error);
    // On an error the size is not a real length, so nothing is allocated for it.
    std::string text(error ? 0 : size, '\0');
    // A file that turns out shorter than its size also fails here.
    if (error || !std::ifstream(path, std::ios::binary).read(text.data(), std::streamsize(size)))
        throw ContentError(name, "", "cannot be read from " + Root());
    return text;
}

std::vector<std::string> List(const std::string& folder, const std::string& extension)
{
    std::error_code error;
    const fs::recursive_directory_iterator entries(RootPath() / folder, error);
    if (error)
        throw ContentError(folder, "", "cannot be listed in " + Root());
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : entries)
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(RootPath()));
    // Directories are walked in no particular order.
    std::ranges::sort(names);
    return names;
}

} // namespace engine::Content
