/*
 * Appends JSON piece by piece to one string, with a single flag, afterValue, deciding where commas
 * go. Values, keys and opening brackets pass through BeginValue, which writes a comma if a sibling
 * came before. Key and Open clear the flag, and Close sets it, since a closed object or array is
 * itself a finished value.
 */
#include "engine/files/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

using Digits = std::array<char, 32>;

template <typename Number>
std::string_view Spell(Number number, Digits& digits)
{
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

constexpr auto kNeedsEscape = [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' '; };

} // namespace

void JsonWriter::Key(std::string_view name)
{
    String(name);
    text += ':';
    // String has just set the flag; left so, it would put a comma between the colon and the value.
    afterValue = false;
}

void JsonWriter::Bool(bool value)
{
    BeginValue();
    text += value ? "true" : "false";
}

void JsonWriter::Int(int value)
{
    BeginValue();
    Digits digits;
    text += Spell(value, digits);
}

void JsonWriter::Float(float value)
{
    BeginValue();
    if (!std::isfinite(value)) {
        text += "null";
        return;
    }
    Digits digits;
    const std::string_view spelt = Spell(value, digits);
    text += spelt;
    // A whole number spelt "3" becomes "3.0", while "1e+20" already shows by its exponent that it
    // is no integer.
    if (spelt.find_first_of(".e") == std::string_view::npos)
        text += ".0";
}

void JsonWriter::String(std::string_view value)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    BeginValue();
    text += '"';
    while (true) {
        const auto special = std::ranges::find_if(value, kNeedsEscape);
        text.append(value.data(), special - value.begin());
        if (special == value.end())
            break;
        if (*special < ' ')
            text.append({'\\', 'u', '0', '0', kHex[*special / 16], kHex[*special % 16]});
        else
            text.append({'\\', *special});
        value = {special + 1, value.end()};
    }
    text += '"';
}

void JsonWriter::Open(char bracket)
{
    BeginValue();
    text += bracket;
    afterValue = false;
}

void JsonWriter::Close(char bracket)
{
    text += bracket;
    afterValue = true;
}

void JsonWriter::BeginValue()
{
    if (afterValue)
        text += ',';
    afterValue = true;
}

} // namespace engine
