/*
 * Turns a stream of seeded random numbers into input events for a running host. Act draws one
 * number to choose the kind of event, and the point helpers draw more to aim it. Keys and fingers
 * left down between calls are remembered in two sets, which LetGo empties when the mashing is
 * over.
 */
#include "support/RandomHands.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "game/room/carry/IMovable.h"

namespace support {

namespace {

using engine::Key;
using engine::Vec2;
using enum engine::Key;

// Escape stands twice among the 27 entries, so it comes up twice as often as any other key.
constexpr std::array kKeys{Escape,   Escape,  Space,   N,        J,        R,      I,        H,         W,
                           A,        S,       D,       Q,        E,        PageUp, PageDown, MouseLeft, MouseRight,
                           PadSouth, PadEast, PadWest, PadNorth, PadStart, PadUp,  PadDown,  PadLeft,   PadRight};
constexpr std::array<engine::Int2, 4> kSizes{{{1366, 768}, {1024, 768}, {2560, 1080}, {640, 400}}};

} // namespace

void RandomHands::Act()
{
    // The bounds are cumulative: 0 to 3 is a right click, 4 to 39 a left one, 40 to 49 a tap, and
    // 92 to 99 waits for 0 to 29 frames.
    const int roll = Below(100);
    if (roll < 40)
        host.input.Click(LikelyPoint(), roll < 4 ? MouseRight : MouseLeft);
    else if (roll < 50)
        host.input.Tap(LikelyPoint());
    else if (roll < 58)
        host.input.Drag(LikelyPoint(), AnyPoint(), 1 + Below(12));
    else if (roll < 78)
        host.input.Press(kKeys[Below(kKeys.size())]);
    else if (roll < 82)
        HoldOrRelease();
    else if (roll < 86)
        TouchOrLift();
    else if (roll < 89)
        host.input.Wheel(static_cast<float>(Below(5) - 2));
    else if (roll < 91)
        host.input.TiltLeftStick(Below(2) ? Vec2(0) : Vec2(Below(3) - 1, Below(3) - 1));
    else if (roll < 92)
        engine::Screen::Get().Resize(kSizes[Below(kSizes.size())]);
    else
        host.Step(Below(30));
}

void RandomHands::LetGo()
{
    // Each set is emptied as its loop begins, so a second call has nothing left to release.
    for (const Key key : std::exchange(held, {}))
        host.input.Release(key);
    for (const int finger : std::exchange(fingers, {}))
        host.input.FingerUp(finger);
    // The stick's tilt is not remembered anywhere here, so it is centred regardless.
    host.input.TiltLeftStick(Vec2(0));
}

Vec2 RandomHands::AnyPoint()
{
    const engine::Int2 size = engine::Screen::Size();
    return {Below(size.x), Below(size.y)};
}

Vec2 RandomHands::LikelyPoint()
{
    // One try in three aims a little above a movable thing; in a room without any it falls through
    // to the buttons.
    if (Below(3) == 0) {
        const auto things = host.Root().FindAllInChildren<game::IMovable>();
        if (!things.empty())
            return engine::Camera::Main->WorldToScreen(things[Below(things.size())]->entity().Position() +
                                                       engine::kUp * 0.3F);
    }
    constexpr int kBarePoints = 3;
    const auto buttons = host.Root().FindAllInChildren<engine::Button>();
    // The last three picks mean a bare pixel: with 5 buttons, 5 to 7 of the 8 picks do. They also
    // keep Below from dividing by zero when there are no buttons.
    const int pick = Below(buttons.size() + kBarePoints);
    return pick < std::ssize(buttons) ? buttons[pick]->entity().Get<engine::Rect>().ScreenPosition() : AnyPoint();
}

void RandomHands::HoldOrRelease()
{
    // A key is added only when none is held, so this set has one key at most.
    if (!held.empty()) {
        host.input.Release(held.extract(held.begin()).value());
        return;
    }
    host.input.Hold(*held.insert(kKeys[Below(kKeys.size())]).first);
}

void RandomHands::TouchOrLift()
{
    // Finger 0 is the one that taps.
    const int finger = 1 + Below(2);
    // A failed insert means that the finger is already down, so it is lifted instead. The set must
    // match the fingers really down, as lifting one that is not is an error.
    if (fingers.insert(finger).second) {
        host.input.FingerDown(LikelyPoint(), finger);
        host.input.MoveFinger(AnyPoint(), finger);
    } else {
        fingers.erase(finger);
        host.input.FingerUp(finger);
    }
}

} // namespace support
