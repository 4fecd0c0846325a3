/*
 * Translates SDL events into the engine's device events without keeping any state. ToDeviceEvent
 * picks a helper by event type: keys and buttons are first looked up in a table and then wrapped
 * by Changed, sticks and triggers go through Moved, and fingers through Touched. Pointer positions
 * become shares of the window and then pixels counted from the bottom left. Whatever has no
 * counterpart in the engine comes out as nothing.
 */
#include "engine/platform/SdlEvents.h"

#include <SDL.h>

namespace engine {
namespace {

// Relies on both enumerations being contiguous over the range: inserting a Key between A and the
// last digit, or between F1 and F12, would shift the keys after it.
Key Counting(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Scancodes name a key's place on the board, not its letter, so bindings keep their position on
// other keyboard layouts. SDL's digits run from 1 to 9 and then 0, which is why the range ends at
// 0.
std::optional<Key> KeyboardKey(SDL_Scancode code)
{
    // The letters and then the digits run in the same order in both enumerations.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0)
        return Counting(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Counting(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_KP_PLUS: return Key::NumpadPlus;
    case SDL_SCANCODE_KP_MINUS: return Key::NumpadMinus;
    default: return std::nullopt;
    }
}

std::optional<Key> MouseKey(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::MouseLeft;
    case SDL_BUTTON_RIGHT: return Key::MouseRight;
    case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
    default: return std::nullopt;
    }
}

// The face buttons are named by where they sit, so SDL's A becomes the south one.
std::optional<Key> PadKey(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::PadSouth;
    case SDL_CONTROLLER_BUTTON_B: return Key::PadEast;
    case SDL_CONTROLLER_BUTTON_X: return Key::PadWest;
    case SDL_CONTROLLER_BUTTON_Y: return Key::PadNorth;
    case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Key::PadLeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::PadRightStickPress;
    default: return std::nullopt;
    }
}

// A key without a mapping yields no event. SDL repeats the key down event while a key is held, and
// those repeats come through as further presses.
std::optional<DeviceEvent> Changed(std::optional<Key> key, Uint8 state)
{
    if (!key)
        return std::nullopt;
    return KeyChanged{*key, state == SDL_PRESSED};
}

std::optional<DeviceEvent> Moved(const SDL_ControllerAxisEvent& event)
{
    // SDL's axes run from -32768 to 32767, so the lowest value would give about -1.00003 without
    // the limit. Triggers start at 0 and so run from 0 to 1.
    const float value = std::max(float(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0F);
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxisMoved{PadAxis::LeftX, value};
    // SDL counts a stick pushed down as positive; negated, up is positive.
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxisMoved{PadAxis::LeftY, -value};
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxisMoved{PadAxis::RightX, value};
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxisMoved{PadAxis::RightY, -value};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxisMoved{PadAxis::LeftTrigger, value};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxisMoved{PadAxis::RightTrigger, value};
    default: return std::nullopt;
    }
}

/// `share` is of the window, from its top left corner.
Vec2 ToScreen(Vec2 share, Int2 pixelSize)
{
    // The height is flipped: a share of (0.25, 0.25) in 800 by 600 pixels becomes (200, 450).
    return Vec2(share.x, 1 - share.y) * Vec2(pixelSize);
}

std::optional<DeviceEvent> Touched(const SDL_TouchFingerEvent& event, FingerChanged::Phase phase, Int2 pixelSize,
                                   IsTouchScreen isTouchScreen)
{
    // A laptop's touchpad reports fingers too, but it is a mouse.
    if (!isTouchScreen(event.touchId))
        return std::nullopt;
    // SDL gives finger positions as shares of the window already, so the window's size is not
    // needed here.
    return FingerChanged{event.fingerId, phase, ToScreen({event.x, event.y}, pixelSize)};
}

} // namespace

bool SdlIsTouchScreen(std::int64_t touchDevice)
{
    // A device that SDL doesn't know has an invalid type and so counts as no touch screen.
    return SDL_GetTouchDeviceType(touchDevice) == SDL_TOUCH_DEVICE_DIRECT;
}

std::optional<DeviceEvent> ToDeviceEvent(const SDL_Event& event, Int2 windowSize, Int2 pixelSize,
                                         IsTouchScreen isTouchScreen)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Changed(KeyboardKey(event.key.keysym.scancode), event.key.state);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return Changed(MouseKey(event.button.button), event.button.state);
    case SDL_MOUSEMOTION:
        // The half aims at the middle of the unit the pointer is on. In a window of 400 by 300
        // units with 800 by 600 pixels, (0, 0) becomes (1, 599).
        return MouseMoved{ToScreen((Vec2(event.motion.x, event.motion.y) + 0.5F) / Vec2(windowSize), pixelSize)};
    case SDL_MOUSEWHEEL: return WheelTurned{Vec2(event.wheel.x, event.wheel.y)};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return Changed(PadKey(event.cbutton.button), event.cbutton.state);
    case SDL_CONTROLLERAXISMOTION: return Moved(event.caxis);
    case SDL_CONTROLLERDEVICEREMOVED: return PadLost{};
    case SDL_FINGERDOWN: return Touched(event.tfinger, FingerChanged::Phase::Down, pixelSize, isTouchScreen);
    case SDL_FINGERMOTION: return Touched(event.tfinger, FingerChanged::Phase::Moved, pixelSize, isTouchScreen);
    case SDL_FINGERUP: return Touched(event.tfinger, FingerChanged::Phase::Up, pixelSize, isTouchScreen);
    default: return std::nullopt;
    }
}

} // namespace engine
