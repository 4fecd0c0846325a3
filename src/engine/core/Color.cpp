/*
 * Reads a colour from a hash sign and six or eight hexadecimal digits.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // For "#ff000080" the shift leaves 0xff0000, and the alpha is 0x80 / 255, about 0.5.
    return hasAlpha ? Hex(value >> 8, float(value & 0xff) / 255) : Hex(value);
}

} // namespace engine
