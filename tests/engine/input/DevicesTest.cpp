/*
 * Feeds raw mouse, finger and gamepad events to the devices and checks what each frame then
 * reports. Fed events wait in a queue, and each step of the host hands on only as many as keep
 * presses, releases and positions apart. The later tests go through the host's input helpers and
 * check which device owns the pointer, and how an analogue trigger becomes a button.
 */
#include "engine/input/Devices.h"

#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Phase = FingerChanged::Phase;

class DevicesTest : public testing::Test {
protected:
    // Declared first, so the host is built before Devices::Get() runs.
    support::TestHost host;
    Devices& devices = Devices::Get();
};

TEST_F(DevicesTest, ClicksWithinOneFrameAllArriveWhereTheyWereMade)
{
    for (const float x : {100.0F, 200.0F}) {
        devices.Feed(MouseMoved{{x, 50}});
        devices.Feed(KeyChanged{Key::MouseLeft, true});
        devices.Feed(KeyChanged{Key::MouseLeft, false});
    }
    devices.Feed(FingerChanged{7, Phase::Down, {300, 50}});
    devices.Feed(FingerChanged{7, Phase::Up, {300, 50}});
    // A later move in the same batch must not shift the presses made before it.
    devices.Feed(MouseMoved{{900, 50}});

    std::vector<float> presses;
    for (int frame = 0; frame < 10; ++frame) {
        host.Step();
        // The position is read in the frame of the press, which is when it has to match the place
        // of the click.
        if (devices.WentDown(Key::MouseLeft) || devices.WentDown(Key::Touch))
            presses.push_back(devices.PointerPosition().x);
    }
    EXPECT_EQ(presses, (std::vector<float>{100, 200, 300}));
    EXPECT_FALSE(devices.IsHeld(Key::MouseLeft));
    EXPECT_TRUE(devices.Fingers().empty());
}

// A right click and a left one made within one frame, by a quick hand or a slow frame, are answered in the order that
// they were made: the left press comes in a frame after the right button is let go.
TEST_F(DevicesTest, ThePointersButtonsTakeTurnsInTheOrderTheyWereUsed)
{
    for (const Key button : {Key::MouseRight, Key::MouseLeft, Key::PadEast, Key::PadSouth}) {
        devices.Feed(KeyChanged{button, true});
        devices.Feed(KeyChanged{button, false});
    }
    std::vector<std::pair<Key, bool>> changes;
    for (int frame = 0; frame < 10; ++frame) {
        host.Step();
        int changed = 0;
        for (const Key button : {Key::MouseRight, Key::MouseLeft, Key::PadEast, Key::PadSouth})
            if (devices.WentDown(button) || devices.WentUp(button)) {
                // The held state after the change tells a press from a release.
                changes.emplace_back(button, devices.IsHeld(button));
                ++changed;
            }
        EXPECT_LE(changed, 1) << "in frame " << frame;
    }
    EXPECT_EQ(changes, (std::vector<std::pair<Key, bool>>{{Key::MouseRight, true},
                                                          {Key::MouseRight, false},
                                                          {Key::MouseLeft, true},
                                                          {Key::MouseLeft, false},
                                                          {Key::PadEast, true},
                                                          {Key::PadEast, false},
                                                          {Key::PadSouth, true},
                                                          {Key::PadSouth, false}}));
}

// A drag that a slow frame brings whole, moves and release together, still moves with the button held: the release
// comes in the frame after.
TEST_F(DevicesTest, ADragsMovesComeWithItsButtonHeldEvenWhenTheyArriveWithTheRelease)
{
    devices.Feed(MouseMoved{{100, 50}});
    devices.Feed(KeyChanged{Key::MouseLeft, true});
    host.Step();
    for (const float x : {150.0F, 200.0F, 250.0F})
        devices.Feed(MouseMoved{{x, 50}});
    devices.Feed(KeyChanged{Key::MouseLeft, false});
    host.Step();
    EXPECT_TRUE(devices.IsHeld(Key::MouseLeft));
    // The three moves add up in one frame: 250 - 100 = 150.
    EXPECT_EQ(devices.MouseDelta(), Vec2(150, 0));
    host.Step();
    // The release comes only now, with no movement left over.
    EXPECT_TRUE(devices.WentUp(Key::MouseLeft));
    EXPECT_EQ(devices.MouseDelta(), Vec2(0));
    EXPECT_EQ(devices.PointerPosition(), Vec2(250, 50));
}

TEST_F(DevicesTest, ThePointerIsTheDeviceUsedLast)
{
    host.input.MoveMouse({100, 100});
    host.input.FingerDown({500, 500});
    // The pointer went from the mouse at 100 to the finger at 500, but a change of device is no
    // movement.
    EXPECT_EQ(devices.PointerDelta(), Vec2(0));
    host.input.FingerDown({900, 900}, 1);
    // The second finger does not take the pointer from the first.
    EXPECT_EQ(devices.PointerPosition(), Vec2(500, 500));
    host.input.FingerUp(0);
    host.input.FingerUp(1);

    host.input.Press(Key::MouseLeft);
    // The mouse takes over again at the place where it was left.
    EXPECT_EQ(devices.PointerPosition(), Vec2(100, 100));

    host.input.TiltLeftStick({0.1F, 0}); // A worn stick at rest.
    EXPECT_EQ(devices.Pointer(), PointerDevice::Mouse);
    host.input.SteerPointer({1500, 300});
    EXPECT_EQ(devices.Pointer(), PointerDevice::Gamepad);
    host.input.TiltLeftStick({-1, 0});
    host.Wait(5);
    // Five seconds of full tilt from x = 1500 stop at the edge of the screen.
    EXPECT_EQ(devices.PointerPosition().x, 0);
}

TEST_F(DevicesTest, ATremblingTriggerPressesOnceAndUnpluggingLetsGo)
{
    int presses = 0;
    // 0.3 is too little to press, 0.55 presses, and 0.45 is not low enough to let go, so the
    // second 0.55 is no new press.
    for (const float pull : {0.3F, 0.55F, 0.45F, 0.55F, 0.45F}) {
        devices.Feed(PadAxisMoved{PadAxis::LeftTrigger, pull});
        host.Step();
        presses += devices.WentDown(Key::PadLeftTrigger);
    }
    EXPECT_EQ(presses, 1);

    host.input.Hold(Key::PadSouth);
    host.input.TiltRightStick({1, 0});
    // The held button, the tilted stick and the trigger, last at 0.45, all have to return to rest
    // without events of their own.
    devices.Feed(PadLost{});
    host.Step();
    EXPECT_TRUE(devices.WentUp(Key::PadSouth));
    EXPECT_EQ(devices.RightStick(), Vec2(0));
    EXPECT_EQ(devices.Pressure(Key::PadLeftTrigger), 0);
}

} // namespace
} // namespace engine
