#include "engine/files/FileSystem.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How a temporary file's name ends; before it come six letters of its own.
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kUniqueLetters = "XXXXXX";
/// As many links in a row as the system itself follows.
constexpr int kMostLinks = 40;

[[noreturn]] void Fail(std::errc error, const std::string& action, const std::string& path)
{
    throw std::system_error(std::make_error_code(error), "cannot " + action + " " + path);
}

[[noreturn]] void Fail(const std::string& action, const std::string& path)
{
    Fail(static_cast<std::errc>(errno), action, path);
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

/// The file that the links at `path` lead to, which need not exist yet.
std::string FollowLinks(const std::string& path)
{
    fs::path target = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (fs::symlink_status(target, error).type() != fs::file_type::symlink)
            return target;
        if (links == kMostLinks)
            Fail(std::errc::too_many_symbolic_link_levels, "follow the links of", path);
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            throw std::system_error(error, "cannot follow the link " + target.string());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

} // namespace

bool FileSystem::Exists(const std::string& path) const
{
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string FileSystem::Read(const std::string& path)
{
    // Without waiting, so that a pipe in the file's place cannot hold the program up.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0)
        Fail("examine", path);
    if (!S_ISREG(status.st_mode))
        Fail(std::errc::not_supported, "read what is no regular file:", path);
    if (static_cast<std::size_t>(status.st_size) > kLargestFile)
        Fail(std::errc::file_too_large, "read so large a file:", path);
    std::string text;
    std::array<char, 16384> chunk;
    while (const ssize_t count = read(file.descriptor, chunk.data(), chunk.size())) {
        if (count > 0)
            text.append(chunk.data(), count);
        else if (errno != EINTR)
            Fail("read", path);
        // The file may grow while it is read.
        if (text.size() > kLargestFile)
            Fail(std::errc::file_too_large, "read so large a file:", path);
    }
    return text;
}

void FileSystem::Replace(const std::string& path, std::string_view text)
{
    const std::string target = FollowLinks(path);
    const fs::path folder = fs::absolute(target).parent_path();
    fs::create_directories(folder);
    const std::string temporary = CreateTemporary(target);
    try {
        Write(temporary, text);
        Sync(temporary);
        Rename(temporary, target);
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

void FileSystem::RemoveLeftovers(const std::string& path)
{
    // Only a tidying up: what cannot be looked at is left, and reading or writing the file will say why.
    try {
        const fs::path target = FollowLinks(path);
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error))
            if (IsTemporaryOf(entry.path().filename(), target.filename()) && entry.is_regular_file(error))
                fs::remove(entry.path(), error);
    } catch (const std::system_error&) {
        // Left for the next start.
    }
}

bool FileSystem::IsTemporaryOf(const std::string& name, const std::string& path)
{
    const std::string start = fs::path(path).filename().string() + ".";
    return name.size() == start.size() + kUniqueLetters.size() + kTemporaryEnd.size() &&
           fs::path(name).filename() == name && name.starts_with(start) && name.ends_with(kTemporaryEnd);
}

std::string FileSystem::CreateTemporary(const std::string& path)
{
    std::string name = path + "." + std::string(kUniqueLetters) + std::string(kTemporaryEnd);
    const int descriptor = mkostemps(name.data(), static_cast<int>(kTemporaryEnd.size()), O_CLOEXEC);
    if (descriptor < 0)
        Fail("make a temporary file beside", path);
    // The new content keeps the old file's permissions; a new file is the player's alone.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        fchmod(descriptor, status.st_mode & 07777U);
    close(descriptor);
    return name;
}

void FileSystem::Write(const std::string& path, std::string_view text)
{
    const OpenFile file(path, O_WRONLY | O_TRUNC | O_NOFOLLOW);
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
