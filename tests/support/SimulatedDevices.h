#pragma once

#include "engine/input/DeviceEvent.h"

namespace support {

class TestHost;

/// A player's hands. Every call plays the frames that it takes, so its effects show when it returns. Points are screen
/// pixels from the bottom left. For several things within one frame, feed engine::Devices directly.
class SimulatedDevices {
public:
    using Key = engine::Key;
    using Vec2 = engine::Vec2;

    explicit SimulatedDevices(TestHost& host) : host(host) {}

    // Keyboard keys, mouse buttons and gamepad buttons; a trigger or a stick direction is pushed all the way.
    void Hold(Key key);
    void Release(Key key);
    /// Down in one frame and up in the next.
    void Press(Key key);

    void MoveMouse(Vec2 to);
    void Click(Vec2 at, Key button = Key::MouseLeft);
    void Drag(Vec2 from, Vec2 to, int frames = 10, Key button = Key::MouseLeft);
    void Wheel(float notches);

    void FingerDown(Vec2 at, int finger = 0);
    void MoveFinger(Vec2 to, int finger = 0);
    void FingerUp(int finger = 0);
    void Tap(Vec2 at);
    void Swipe(Vec2 from, Vec2 to, int frames = 10);

    /// The stick stays there until it is tilted again.
    void TiltLeftStick(Vec2 tilt);
    void TiltRightStick(Vec2 tilt);
    /// Steers the pointer to within a pixel of a point with the left stick, and lets the stick go.
    void SteerPointer(Vec2 to);

private:
    void SetHeld(Key key, bool held);
    void Play(const engine::DeviceEvent& event);

    TestHost& host;
};

} // namespace support
