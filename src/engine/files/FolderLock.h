#pragma once

#include <string>

namespace engine {

/// Keeps other programs that take the same lock out of a folder for as long as it lives. The system lets it go when
/// the program ends in whatever way, and a child that the program forks does not hold it.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::system_error if that fails, and FolderLock::Taken if another program
    /// has it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    struct Taken {};

private:
    int descriptor = -1;
};

} // namespace engine
