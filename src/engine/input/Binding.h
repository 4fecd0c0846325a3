#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <array>
#include <variant>

namespace engine {

class Json;

/// One control that drives an action: a key, up to four keys that make a direction, or something that moves.
class Binding {
public:
    /// A key's or a motion's name, or an object with keys for "up", "down", "left" and "right".
    explicit Binding(const Json& json);

    /// Null unless it is a single key.
    const Key* AsKey() const { return std::get_if<Key>(&source); }
    /// A single key gives its pressure in x.
    Vec2 Value() const;
    Scheme GetScheme() const { return scheme; }

private:
    enum class Motion { MousePosition, MouseDelta, MouseWheel, PadLeftStick, PadRightStick, TouchPosition };
    /// Up, down, left, right.
    using Cross = std::array<std::optional<Key>, 4>;

    static Vec2 ValueOf(Key key);
    static Vec2 ValueOf(const Cross& cross);
    static Vec2 ValueOf(Motion motion);

    std::variant<Key, Cross, Motion> source;
    Scheme scheme = Scheme::Keyboard;
};

} // namespace engine
