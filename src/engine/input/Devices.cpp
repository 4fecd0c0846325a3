#include "engine/input/Devices.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.15F;
/// Beyond this a stick counts as tilted all the way, as few reach their very edge.
constexpr float kStickFullTilt = 0.925F;
constexpr float kTriggerDeadZone = 0.05F;
// Apart, so that an axis trembling at the edge makes one press.
constexpr float kAxisPressPoint = 0.5F;
constexpr float kAxisReleasePoint = 0.35F;
/// Screen heights a second at full tilt.
constexpr float kStickPointerSpeed = 0.9F;

Vec2 WithoutDeadZone(Vec2 stick)
{
    const float tilt = Clamp01((glm::length(stick) - kStickDeadZone) / (kStickFullTilt - kStickDeadZone));
    return NormalizedOrZero(stick) * tilt;
}

bool IsMouseButton(Key key)
{
    return key == Key::MouseLeft || key == Key::MouseRight || key == Key::MouseMiddle;
}

} // namespace

Devices::Devices() : mousePosition(Vec2(Screen::Size()) / 2.0F), pointerPosition(mousePosition) {}

float Devices::Pressure(Key key) const
{
    if (key != Key::PadLeftTrigger && key != Key::PadRightTrigger)
        return IsHeld(key) ? 1 : 0;
    const float pull = Axis(key == Key::PadLeftTrigger ? PadAxis::LeftTrigger : PadAxis::RightTrigger);
    return pull < kTriggerDeadZone ? 0 : pull;
}

Vec2 Devices::LeftStick() const
{
    return WithoutDeadZone({Axis(PadAxis::LeftX), Axis(PadAxis::LeftY)});
}

Vec2 Devices::RightStick() const
{
    return WithoutDeadZone({Axis(PadAxis::RightX), Axis(PadAxis::RightY)});
}

void Devices::UseUpPress()
{
    for (KeyState& key : keys)
        key.usedUp |= key.changed && key.held;
}

bool Devices::IsPressUsedUp() const
{
    return std::ranges::any_of(keys, [](const KeyState& key) { return key.changed && key.held && key.usedUp; });
}

void Devices::BeginFrame()
{
    for (KeyState& key : keys)
        key.changed = false;
    for (Finger& finger : fingers)
        finger.delta = Vec2(0);
    mouseDelta = wheel = pointerDelta = Vec2(0);
    pointerRests = false;

    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
    MovePointerWithStick();
}

bool Devices::Apply(const KeyChanged& event)
{
    const bool padClick = event.key == Key::PadSouth || event.key == Key::PadEast;
    const bool pointerButton = padClick || IsMouseButton(event.key);
    // The pointer's buttons take turns: a right click that ends in the frame in which the left button goes down would
    // be answered after that press, which would have acted on the very thing that the right click was for.
    const bool takesTurn = pointerButton && pointerRests;
    // A drag's moves are seen with the button held: let go in the frame that brings them, as after a slow frame, the
    // drag would end where it began.
    const bool letGoOnTheMove = IsMouseButton(event.key) && !event.held && mouseDelta != Vec2(0);
    if (takesTurn || letGoOnTheMove || !SetHeld(event.key, event.held))
        return false;
    pointerRests |= pointerButton;
    if (event.held && padClick)
        PointWith(PointerDevice::Gamepad, pointerPosition);
    else if (event.held && IsMouseButton(event.key))
        PointWith(PointerDevice::Mouse, mousePosition);
    return true;
}

bool Devices::Apply(const MouseMoved& event)
{
    if (pointerRests)
        return false;
    const Vec2 moved = event.position - mousePosition;
    mousePosition = event.position;
    mouseDelta += moved;
    PointWith(PointerDevice::Mouse, mousePosition);
    pointerDelta += moved;
    return true;
}

bool Devices::Apply(const WheelTurned& event)
{
    wheel += event.notches;
    PointWith(PointerDevice::Mouse, mousePosition);
    return true;
}

bool Devices::Apply(const PadAxisMoved& event)
{
    bool inTime = true;
    if (event.axis == PadAxis::LeftTrigger)
        inTime = FollowAxis(Key::PadLeftTrigger, event.value);
    else if (event.axis == PadAxis::RightTrigger)
        inTime = FollowAxis(Key::PadRightTrigger, event.value);
    else if (event.axis == PadAxis::RightX)
        inTime = FollowAxis(Key::PadRightStickLeft, -event.value) && FollowAxis(Key::PadRightStickRight, event.value);
    if (inTime)
        axes[static_cast<int>(event.axis)] = event.value;
    return inTime;
}

bool Devices::Apply(const FingerChanged& event)
{
    const auto finger = std::ranges::find(fingers, event.id, &Finger::id);
    if (finger == fingers.end())
        return event.phase != FingerChanged::Phase::Down || PutFingerDown(event);

    const bool points = pointingFinger == event.id;
    if (points && pointerRests)
        return false;
    const Vec2 moved = event.position - finger->position;
    finger->position = event.position;
    finger->delta += moved;
    if (points) {
        PointWith(PointerDevice::Touch, event.position);
        pointerDelta += moved;
    }
    if (event.phase == FingerChanged::Phase::Up) {
        fingers.erase(finger);
        if (points) {
            SetHeld(Key::Touch, false);
            pointingFinger.reset();
            pointerRests = true;
        }
    }
    return true;
}

bool Devices::Apply(const PadLost&)
{
    axes.fill(0);
    bool inTime = true;
    for (int index = 0; index < kKeyCount; ++index)
        if (const auto key = static_cast<Key>(index); SchemeOf(key) == Scheme::Gamepad)
            inTime &= SetHeld(key, false);
    return inTime;
}

bool Devices::PutFingerDown(const FingerChanged& event)
{
    // The first finger down is the one that points, and presses.
    if (fingers.empty()) {
        if (!SetHeld(Key::Touch, true))
            return false;
        pointingFinger = event.id;
        PointWith(PointerDevice::Touch, event.position);
        pointerRests = true;
    }
    fingers.push_back({.id = event.id, .position = event.position});
    return true;
}

bool Devices::SetHeld(Key key, bool held)
{
    KeyState& state = keys[static_cast<int>(key)];
    if (state.held == held)
        return true;
    if (state.changed)
        return false;
    state = {.held = held, .changed = true, .usedUp = state.usedUp && !held};
    return true;
}

bool Devices::FollowAxis(Key key, float pressure)
{
    return SetHeld(key, pressure >= (IsHeld(key) ? kAxisReleasePoint : kAxisPressPoint));
}

void Devices::PointWith(PointerDevice device, Vec2 position)
{
    if (device != pointerDevice)
        pointerDelta = Vec2(0);
    pointerDevice = device;
    pointerPosition = position;
}

void Devices::MovePointerWithStick()
{
    const Vec2 stick = LeftStick();
    if (stick == Vec2(0) || pointerRests)
        return;
    // The speed grows with the square of the tilt: a light touch is slow enough to aim at a small handle.
    const Vec2 step = stick * glm::length(stick) * kStickPointerSpeed * float(Screen::Height()) * Time::Delta();
    const Vec2 before = pointerPosition;
    PointWith(PointerDevice::Gamepad, glm::clamp(before + step, Vec2(0), Vec2(Screen::Size() - 1)));
    pointerDelta = pointerPosition - before;
}

} // namespace engine
