#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The player's own files. Whatever fails throws std::system_error with a message that names the path.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// False only when there is certainly nothing there: what cannot be examined may well exist.
    bool Exists(const std::string& path) const;
    virtual std::string Read(const std::string& path);

    /// Gives `path` this content by way of `path` + ".tmp". Whenever the program or the machine stops, and whatever
    /// fails, the path holds the whole of either its old content or the new.
    void Replace(const std::string& path, std::string_view text);
    /// Renames the file to the first free one of `path` + ".damaged-1", "-2" and so on, and returns that name.
    std::string SetAside(const std::string& path);

protected:
    // The single steps, which a test overrides to make one of them fail.
    virtual void Write(const std::string& path, std::string_view text);
    /// Returns once the file or folder is on the disk.
    virtual void Sync(const std::string& path);
    virtual void Rename(const std::string& from, const std::string& to);
};

} // namespace engine
