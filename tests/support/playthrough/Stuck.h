#pragma once

#include <stdexcept>
#include <string>

namespace support {

/// The game did not let the player go on, or did not do what it had promised.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const std::string& complaint)
{
    if (!holds)
        throw Stuck(complaint);
}

} // namespace support
