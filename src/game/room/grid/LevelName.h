#pragma once

#include <array>
#include <string>

namespace game {

/// "Low", "Middle" or "High", for a level of sunlight or humidity in the log.
template <typename Level>
std::string LevelName(Level level)
{
    return std::array{"Low", "Middle", "High"}.at(static_cast<std::size_t>(level));
}

} // namespace game
