/*
 * Sorts keys into schemes and turns spelt names into keys, both by position, so the name table
 * must follow the enumeration's order. The static_assert compares only the counts: two swapped
 * names would still compile, and each would find the other's key.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9", "Digit0",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Up", "Down", "Left", "Right", "PageUp", "PageDown", "Escape", "Enter", "Space", "Tab", "NumpadPlus", "NumpadMinus",
    "MouseLeft", "MouseRight", "MouseMiddle",
    "PadSouth", "PadEast", "PadWest", "PadNorth", "PadStart", "PadUp", "PadDown", "PadLeft", "PadRight",
    "PadLeftShoulder", "PadRightShoulder", "PadLeftStickPress", "PadRightStickPress",
    "PadLeftTrigger", "PadRightTrigger", "PadRightStickLeft", "PadRightStickRight",
    "Touch"});
// clang-format on
static_assert(kNames.size() == kKeyCount);

} // namespace

Scheme SchemeOf(Key key)
{
    // Touch is tested first because it, too, comes after PadSouth in the enumeration.
    return key == Key::Touch ? Scheme::Touchpad : key >= Key::PadSouth ? Scheme::Gamepad : Scheme::Keyboard;
}

std::optional<Key> KeyNamed(std::string_view name)
{
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end())
        return std::nullopt;
    // The index in the table is the key's value: "C" is found at 2, which is Key::C.
    return static_cast<Key>(found - kNames.begin());
}

} // namespace engine
