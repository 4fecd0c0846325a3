#pragma once

#include "engine/core/Subsystem.h"
#include "engine/input/DeviceEvent.h"

#include <array>
#include <deque>
#include <vector>

namespace engine {

enum class PointerDevice { Mouse, Gamepad, Touch };

struct Finger {
    std::int64_t id = 0;
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last frame.
};

/// The state of keyboard, mouse, gamepad and touch screen in this frame. Positions are pixels from the bottom left.
class Devices : public Subsystem<Devices> {
public:
    Devices();

    bool IsHeld(Key key) const { return StateOf(key).held; }
    bool WentDown(Key key) const { return StateOf(key).changed && IsHeld(key); }
    bool WentUp(Key key) const { return StateOf(key).changed && !IsHeld(key); }
    /// How far it is pressed, from 0 to 1. Only a trigger knows anything between.
    float Pressure(Key key) const;

    Vec2 MousePosition() const { return mousePosition; }
    Vec2 MouseDelta() const { return mouseDelta; }
    /// Notches turned in this frame; y is positive away from the player.
    Vec2 Wheel() const { return wheel; }
    /// Zero within the dead zone, and never longer than 1.
    Vec2 LeftStick() const;
    Vec2 RightStick() const;
    /// The fingers that are down, oldest first.
    const std::vector<Finger>& Fingers() const { return fingers; }

    /// There is one pointer, moved by the device used last: the mouse, the first finger, or the left stick.
    PointerDevice Pointer() const { return pointerDevice; }
    Vec2 PointerPosition() const { return pointerPosition; }
    /// Since the last frame. A jump to another device's position, or to a new finger, does not count.
    Vec2 PointerDelta() const { return pointerDelta; }

    /// One press does one thing: whatever went down in this frame reaches no later action callback, no longer holds
    /// an action, and makes no pointer down, drag or click.
    void UseUpPress();
    /// For handlers that share one callback: whether an earlier one has used up this frame's press.
    bool IsPressUsedUp() const;
    /// True from UseUpPress until the key next goes down.
    bool IsUsedUp(Key key) const { return StateOf(key).usedUp; }

    /// For the host. A key changes at most once a frame, the pointer's buttons one at a time, the pointer rests in the
    /// frame in which one of them does, and a mouse button is let go only in a frame in which the mouse has not moved
    /// before it; what comes after that waits for the next frame. So no press or drag is ever lost, lands in the wrong
    /// place, or is answered before a click that came first.
    void Feed(const DeviceEvent& event) { queue.push_back(event); }
    void BeginFrame();

private:
    struct KeyState {
        bool held = false;
        bool changed = false;
        bool usedUp = false;
    };

    const KeyState& StateOf(Key key) const { return keys[static_cast<int>(key)]; }
    float Axis(PadAxis axis) const { return axes[static_cast<int>(axis)]; }

    // Each answers false, and does nothing, when the event has to wait for the next frame.
    bool Apply(const KeyChanged& event);
    bool Apply(const MouseMoved& event);
    bool Apply(const WheelTurned& event);
    bool Apply(const PadAxisMoved& event);
    bool Apply(const FingerChanged& event);
    bool Apply(const PadLost& event);
    bool PutFingerDown(const FingerChanged& event);
    bool SetHeld(Key key, bool held);
    bool FollowAxis(Key key, float pressure);

    void PointWith(PointerDevice device, Vec2 position);
    void MovePointerWithStick();

    std::deque<DeviceEvent> queue;
    std::array<KeyState, kKeyCount> keys;
    std::array<float, static_cast<int>(PadAxis::RightTrigger) + 1> axes{};
    Vec2 mousePosition;
    Vec2 mouseDelta{0};
    Vec2 wheel{0};
    std::vector<Finger> fingers;
    std::optional<std::int64_t> pointingFinger;
    PointerDevice pointerDevice = PointerDevice::Mouse;
    Vec2 pointerPosition;
    Vec2 pointerDelta{0};
    bool pointerRests = false;
};

} // namespace engine
