#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace support {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "verdalia-XXXXXX")
{
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace support
