#include "engine/files/FileSystem.h"

#include <array>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& action, const std::string& path)
{
    throw std::system_error(errno, std::generic_category(), "cannot " + action + " " + path);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666))
    {
        if (descriptor < 0)
            Fail("open", path);
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

} // namespace

bool FileSystem::Exists(const std::string& path) const
{
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string FileSystem::Read(const std::string& path)
{
    const OpenFile file(path, O_RDONLY);
    std::string text;
    std::array<char, 16384> chunk;
    while (const ssize_t count = read(file.descriptor, chunk.data(), chunk.size())) {
        if (count > 0)
            text.append(chunk.data(), count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return text;
}

void FileSystem::Replace(const std::string& path, std::string_view text)
{
    const std::string temporary = path + ".tmp";
    const fs::path folder = fs::absolute(path).parent_path();
    try {
        fs::create_directories(folder);
        Write(temporary, text);
        Sync(temporary);
        Rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    Sync(folder);
}

std::string FileSystem::SetAside(const std::string& path)
{
    constexpr int kMostCopies = 10000;
    for (int number = 1; number <= kMostCopies; ++number) {
        std::string aside = path + ".damaged-" + std::to_string(number);
        if (!Exists(aside)) {
            Rename(path, aside);
            return aside;
        }
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists), "cannot find a free name for " + path);
}

void FileSystem::Write(const std::string& path, std::string_view text)
{
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) {
        const ssize_t count = write(file.descriptor, text.data(), text.size());
        if (count >= 0)
            text.remove_prefix(count);
        else if (errno != EINTR)
            Fail("write", path);
    }
}

void FileSystem::Sync(const std::string& path)
{
    const OpenFile file(path, O_RDONLY);
    // EINVAL comes from file systems that have no way to sync a folder.
    if (fsync(file.descriptor) != 0 && errno != EINVAL)
        Fail("sync", path);
}

void FileSystem::Rename(const std::string& from, const std::string& to)
{
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

} // namespace engine
