#pragma once

#include <filesystem>

namespace engine {

/// By the freedesktop.org rule, the user's folder that the environment variable names, or else the one at
/// `withinHome` in the home folder: that of $HOME, or the account's own without it. Throws Refusal, saying so, where
/// the user has no home folder at all. (SDL's own answer fails when a folder above it cannot be made.)
std::filesystem::path UserFolder(const char* variable, const char* withinHome);

} // namespace engine
