#include "engine/files/FolderLock.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/running.lock";
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + path);
    // A lock of the process, so that the helpers it forks never keep it after the game has ended.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(descriptor, F_SETLK, &whole) == 0)
        return;
    const int error = errno;
    close(descriptor);
    if (error == EACCES || error == EAGAIN)
        throw Taken();
    throw std::system_error(error, std::generic_category(), "cannot lock " + path);
}

FolderLock::~FolderLock()
{
    close(descriptor);
}

} // namespace engine
