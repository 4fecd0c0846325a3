#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <cstdint>
#include <variant>

/// What a host tells the Devices. Positions are screen pixels from the bottom left.
namespace engine {

/// A keyboard key, a mouse button or a gamepad button.
struct KeyChanged {
    Key key;
    bool held;
};

struct MouseMoved {
    Vec2 position;
};

struct WheelTurned {
    Vec2 notches;
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// Sticks run from -1 to 1, right and up being positive; triggers from 0 to 1.
struct PadAxisMoved {
    PadAxis axis;
    float value;
};

struct FingerChanged {
    enum class Phase { Down, Moved, Up };

    std::int64_t id;
    Phase phase;
    Vec2 position;
};

/// The gamepad was unplugged: whatever it held is let go.
struct PadLost {};

using DeviceEvent = std::variant<KeyChanged, MouseMoved, WheelTurned, PadAxisMoved, FingerChanged, PadLost>;

} // namespace engine
