/*
 * Tries the named variable, then $HOME, then the account's entry in the user database, and throws
 * when all three come up blank.
 */
#include "engine/files/UserFolders.h"

#include "engine/core/Refusal.h"

#include <cstdlib>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace engine {

std::filesystem::path UserFolder(const char* variable, const char* withinHome)
{
    // A variable that is set but empty counts as unset, here and for $HOME.
    if (const char* folder = std::getenv(variable); folder && *folder)
        return folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / withinHome;
    // As the shell itself does without $HOME.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir)
        return std::filesystem::path(user->pw_dir) / withinHome;
    throw Refusal(std::string("There is no folder to keep your game in: neither $") + variable +
                  " nor $HOME is set, and your account has no home folder.");
}

} // namespace engine
