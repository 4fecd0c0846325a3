/*
 * Builds a text key from a position, each coordinate in the shortest form that reads back as the
 * same float.
 */
#include "game/room/carry/MoveId.h"

#include <array>
#include <charconv>

namespace game {

std::string MoveIdAt(Vec3 position)
{
    std::array<char, 64> text{};
    char* end = text.data();
    for (const float coordinate : {position.x, position.y, position.z})
        end = std::to_chars(end, text.data() + text.size(), coordinate + 0.0F).ptr; // The sum turns -0 into 0.
    return {text.data(), end};
}

} // namespace game
