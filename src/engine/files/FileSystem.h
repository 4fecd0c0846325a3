#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The player's own files. Whatever fails throws std::system_error with a message that names the path.
class FileSystem {
public:
    /// More than any file of the player's can hold. Read refuses a larger one with std::errc::file_too_large.
    static constexpr std::size_t kLargestFile = std::size_t{16} << 20U;

    virtual ~FileSystem() = default;

    /// False only when there is certainly nothing there: what cannot be examined may well exist.
    bool Exists(const std::string& path) const;
    /// Reads a regular file, at once: a device, a pipe or a folder is refused with std::errc::not_supported.
    virtual std::string Read(const std::string& path);

    /// Gives `path`, or the file that its links lead to, this content by way of a temporary file of its own beside
    /// it. Whenever the program or the machine stops, and whatever fails, the path holds the whole of either its old
    /// content or the new.
    void Replace(const std::string& path, std::string_view text);
    /// Renames the file to the first free one of `path` + ".damaged-1", "-2" and so on, and returns that name.
    std::string SetAside(const std::string& path);
    /// Removes the temporary files that a replace of `path` left behind when the program was stopped midway.
    void RemoveLeftovers(const std::string& path);

    /// The temporary files of `path` are named so.
    static bool IsTemporaryOf(const std::string& name, const std::string& path);

protected:
    // The single steps of Replace, in this order, which a test overrides to make one of them fail.
    /// Makes a new empty file with a name that nobody else has, beside `path`, and returns that name.
    virtual std::string CreateTemporary(const std::string& path);
    virtual void Write(const std::string& path, std::string_view text);
    /// Returns once the file or folder is on the disk.
    virtual void Sync(const std::string& path);
    virtual void Rename(const std::string& from, const std::string& to);
};

} // namespace engine
