/*
 * Translates a player's gestures into device events and plays frames so that the game can react to
 * them. Nearly everything ends in Play, which feeds one event and steps the host once; longer
 * gestures are chains of such calls. Only the sticks feed a first event without a step. What is
 * down or where the pointer is gets read back from the engine's devices, not stored here.
 */
#include "support/SimulatedDevices.h"

#include "engine/input/Devices.h"
#include "engine/render/Screen.h"
#include "support/TestHost.h"

#include <algorithm>

namespace support {

using namespace engine;
using Phase = FingerChanged::Phase;

void SimulatedDevices::Hold(Key key)
{
    SetHeld(key, true);
}

void SimulatedDevices::Release(Key key)
{
    SetHeld(key, false);
}

void SimulatedDevices::Press(Key key)
{
    Hold(key);
    Release(key);
}

void SimulatedDevices::MoveMouse(Vec2 to)
{
    Play(MouseMoved{to});
}

void SimulatedDevices::Click(Vec2 at, Key button)
{
    MoveMouse(at);
    Press(button);
}

void SimulatedDevices::Drag(Vec2 from, Vec2 to, int frames, Key button)
{
    // The press lands at the start point before any movement. With 4 frames from x = 0 to 100 the
    // mouse then visits 25, 50, 75 and 100, and the whole drag takes 7 steps.
    MoveMouse(from);
    Hold(button);
    for (int frame = 1; frame <= frames; ++frame)
        MoveMouse(glm::mix(from, to, float(frame) / float(frames)));
    Release(button);
}

void SimulatedDevices::Wheel(float notches)
{
    Play(WheelTurned{{0, notches}});
}

void SimulatedDevices::FingerDown(Vec2 at, int finger)
{
    Play(FingerChanged{finger, Phase::Down, at});
}

void SimulatedDevices::MoveFinger(Vec2 to, int finger)
{
    Play(FingerChanged{finger, Phase::Moved, to});
}

void SimulatedDevices::FingerUp(int finger)
{
    // The lifting event needs a position, so the finger goes up where it last was.
    const std::vector<Finger>& fingers = Devices::Get().Fingers();
    const auto down = std::ranges::find(fingers, finger, &Finger::id);
    if (down == fingers.end())
        throw std::logic_error("That finger is not down");
    Play(FingerChanged{finger, Phase::Up, down->position});
}

void SimulatedDevices::Tap(Vec2 at)
{
    FingerDown(at);
    FingerUp();
}

void SimulatedDevices::Swipe(Vec2 from, Vec2 to, int frames)
{
    FingerDown(from);
    for (int frame = 1; frame <= frames; ++frame)
        MoveFinger(glm::mix(from, to, float(frame) / float(frames)));
    FingerUp();
}

void SimulatedDevices::TiltLeftStick(Vec2 tilt)
{
    // Fed without a step, so that both axes change within the same frame and the game never sees
    // half a tilt.
    Devices::Get().Feed(PadAxisMoved{PadAxis::LeftX, tilt.x});
    Play(PadAxisMoved{PadAxis::LeftY, tilt.y});
}

void SimulatedDevices::TiltRightStick(Vec2 tilt)
{
    Devices::Get().Feed(PadAxisMoved{PadAxis::RightX, tilt.x});
    Play(PadAxisMoved{PadAxis::RightY, tilt.y});
}

void SimulatedDevices::SteerPointer(Vec2 to)
{
    constexpr int kMostFrames = 300;
    constexpr float kLightestTilt = 0.2F;
    // The share of the screen's height within which the thumb eases off.
    constexpr float kEasingShare = 0.06F;

    for (int frame = 0; frame < kMostFrames; ++frame) {
        const Vec2 way = to - Devices::Get().PointerPosition();
        // Leaving here also keeps a zero-length way from being normalized below.
        if (glm::length(way) < 1) {
            TiltLeftStick(Vec2(0));
            return;
        }
        // On a screen 1000 pixels high the easing begins 60 pixels away. At 15 pixels the
        // eagerness is 0.25, its root 0.5, and the tilt 0.6, halfway between 0.2 and 1.
        const float eagerness = Clamp01(glm::length(way) / (kEasingShare * float(Screen::Height())));
        TiltLeftStick(glm::normalize(way) * glm::mix(kLightestTilt, 1.0F, std::sqrt(eagerness)));
    }
    throw std::logic_error("The stick cannot bring the pointer there");
}

void SimulatedDevices::SetHeld(Key key, bool held)
{
    // Triggers and right stick directions are axes, so a release sends them back to 0. Both stick
    // directions share one axis: releasing either ends a push the other way too.
    const float push = held ? 1 : 0;
    switch (key) {
    case Key::PadLeftTrigger: return Play(PadAxisMoved{PadAxis::LeftTrigger, push});
    case Key::PadRightTrigger: return Play(PadAxisMoved{PadAxis::RightTrigger, push});
    case Key::PadRightStickLeft: return Play(PadAxisMoved{PadAxis::RightX, -push});
    case Key::PadRightStickRight: return Play(PadAxisMoved{PadAxis::RightX, push});
    default: return Play(KeyChanged{key, held});
    }
}

void SimulatedDevices::Play(const DeviceEvent& event)
{
    // The event must be fed before the step, or its effects would show a frame late.
    Devices::Get().Feed(event);
    host.Step();
}

} // namespace support
