#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Anything that is either held or not, on any device. Keyboard keys are named for their place on a US keyboard.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, PageUp, PageDown, Escape, Enter, Space, Tab, NumpadPlus, NumpadMinus,

    MouseLeft, MouseRight, MouseMiddle,

    PadSouth, PadEast, PadWest, PadNorth, PadStart, PadUp, PadDown, PadLeft, PadRight,
    PadLeftShoulder, PadRightShoulder, PadLeftStickPress, PadRightStickPress,
    // These four follow their axes: held from about half way.
    PadLeftTrigger, PadRightTrigger, PadRightStickLeft, PadRightStickRight,

    Touch, ///< Held while the first finger is down.
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Touch) + 1;

/// A way to play. The mouse belongs to Keyboard.
enum class Scheme { Keyboard, Gamepad, Touchpad };

Scheme SchemeOf(Key key);
/// The key that is spelt so in the enumeration: "PageUp".
std::optional<Key> KeyNamed(std::string_view name);

} // namespace engine
