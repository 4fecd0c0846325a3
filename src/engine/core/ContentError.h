#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A content file is missing or wrong. The message names the file and, where there is one, the key.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& key, const std::string& problem)
        : std::runtime_error(file + ": " + (key.empty() ? "" : key + ": ") + problem)
    {
    }
};

} // namespace engine
