/*
 * Judges an address by its text alone, without looking up the host.
 */
#include "engine/net/WebAddress.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

bool StartsWithInAnyCase(std::string_view text, std::string_view start)
{
    // Only `text` is lowered, so `start` must be given in lower case.
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

} // namespace

bool IsWebAddress(std::string_view address)
{
    // Taken as unsigned, bytes from 0x80 up, as in UTF-8, are not mistaken for negative values
    // below the blank.
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' ' || character == '\x7f'; };
    if (std::ranges::any_of(address, isBlankOrControl))
        return false;
    for (const std::string_view scheme : std::array<std::string_view, 2>{"https://", "http://"})
        if (StartsWithInAnyCase(address, scheme))
            return address.size() > scheme.size() && address[scheme.size()] != '/';
    return false;
}

} // namespace engine
