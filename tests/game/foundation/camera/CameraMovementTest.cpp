/*
 * Drives the camera rig with simulated keys, mouse and fingers, and checks where the rig and the
 * lens end up. The rig starts at the origin, turned to 180 degrees, with a field of view of 20,
 * and many expectations are offsets from that. The lens trails the rig, so tests wait before they
 * look through it. The drag tests pick a point on the ground, move the pointer and project the
 * point back onto the screen.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/FollowCamera.h"
#include "support/CameraRig.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Key;

class CameraMovementTest : public testing::Test {
protected:
    // The hold itself stands for the first frame, so only the rest are stepped; callers give the
    // total.
    void HoldFor(Key key, int frames)
    {
        host.input.Hold(key);
        host.Step(frames - 1);
        host.input.Release(key);
    }

    // The order matters: the rig is built under the host's root, and the last two members refer to
    // things that must exist by then.
    support::TestHost host;
    support::CameraRig room{host.Root()};
    Entity& rig = room.movement.entity();
    engine::Camera& lens = *engine::Camera::Main;
};

TEST_F(CameraMovementTest, KeysPanAndTurnUpToTheLimitsAndTheCameraSettlesOnTheRig)
{
    HoldFor(Key::D, 6);
    // Ten frames turn the rig by 10 degrees, from 180 to 170.
    HoldFor(Key::E, 10);
    EXPECT_NEAR(rig.Position().x, 4, 1e-3);
    EXPECT_NEAR(rig.Euler().y, 170, 1e-2);

    HoldFor(Key::W, 60);
    // Ninety frames from 170 would lead to 260, but the turn stops at its far limit of 220. In the
    // same way the pan stops at exactly 10, which is why that comparison has no tolerance.
    HoldFor(Key::Q, 90);
    EXPECT_EQ(rig.Position().z, 10);
    EXPECT_NEAR(rig.Euler().y, 220, 1e-2);
    EXPECT_LT(glm::distance(Vec2(lens.WorldToScreen(rig.Position())), Vec2(960, 540)), 0.5F);
}

TEST_F(CameraMovementTest, OneWheelNotchZoomsTwiceAndEasesIn)
{
    host.input.Wheel(1);
    // Right after the notch the view must still be near 20; a jump straight to 12 would fail here.
    EXPECT_GT(lens.fieldOfView, 17);
    host.Wait(3);
    EXPECT_NEAR(lens.fieldOfView, 12, 1e-2);
    EXPECT_NEAR(lens.entity().Position().y, 38, 1e-2);

    HoldFor(Key::NumpadMinus, 120);
    EXPECT_NEAR(lens.fieldOfView, 30, 1e-2);
    EXPECT_NEAR(lens.entity().Position().y, 45, 1e-2);
}

TEST_F(CameraMovementTest, NothingMovesWhileThePointerIsOverTheInterface)
{
    engine::Widget::ScreenCanvas(host.Root(), "hud").OnLayer(Layers::kUI).AddCard().Size(400, 400);
    HoldFor(Key::D, 5);
    HoldFor(Key::E, 5);
    host.input.Wheel(1);
    host.input.Swipe({960, 540}, {1060, 540});
    EXPECT_EQ(rig.Position(), Vec3(0));
    EXPECT_NEAR(rig.Euler().y, 180, 1e-2);
    EXPECT_EQ(lens.fieldOfView, 20);
}

// The plant tray scrolls, and lies on a layer of its own.
TEST_F(CameraMovementTest, ADragThatStartsOnTheInterfaceLeavesTheCameraWhereItIs)
{
    for (const engine::Layer layer : {Layers::kUI, Layers::kSpecialMouseScrollUI}) {
        const engine::Widget canvas = engine::Widget::ScreenCanvas(host.Root(), "hud").OnLayer(layer);
        canvas.AddCard().Size(400, 400);
        for (const Key button : {Key::MouseLeft, Key::MouseRight}) {
            host.input.MoveMouse({960, 540});
            host.input.Hold(button);
            // A mouse drag needs the button held for a while before it pans. Without this wait the
            // camera would stay put for that reason, and the test would say nothing about the
            // card.
            host.Wait(0.3F);
            host.input.MoveMouse({1500, 900});
            host.Wait(0.3F);
            host.input.MoveMouse({1600, 700});
            host.input.Release(button);
        }
        host.input.FingerDown({960, 540});
        host.input.MoveFinger({1500, 900});
        host.Wait(0.3F);
        host.input.MoveFinger({1600, 700});
        host.Wait(0.3F);
        host.input.FingerUp();
        // The card has to be gone before the next layer's turn, or it would go on blocking the
        // pointer there and in the last drag.
        canvas.entity().Destroy();
        host.Step();
        EXPECT_EQ(rig.Position(), Vec3(0));
        EXPECT_NEAR(rig.Euler().y, 180, 1e-2);
    }

    // The next drag, started beside the interface, moves it again.
    host.input.FingerDown({1500, 900});
    host.input.MoveFinger({1400, 900});
    host.Wait(0.3F);
    EXPECT_NE(rig.Position(), Vec3(0));
}

// Wherever the view faces, the ground that a dragging mouse holds stays under it, on the axis dragged and over the
// interface too, and a drag back to where it began brings the view back.
TEST_F(CameraMovementTest, AMouseDragPansOnlyAfterAHoldAndTakesTheGroundAlongWithThePointer)
{
    // Four frames are too short a hold, so this quick drag must not pan.
    host.input.Drag({900, 500}, {1000, 500}, 4);
    EXPECT_EQ(rig.Position(), Vec3(0));
    engine::Widget::ScreenCanvas(host.Root(), "hud")
        .OnLayer(Layers::kUI)
        .AddCard()
        .Size(200, 200)
        .At(engine::Anchor::BottomLeft, 1100, 200);
    host.Step();
    ASSERT_TRUE(engine::Interface::Get().HitAt({1200, 300})) << "one stretch of the drag ends on a card";

    // At one degree a frame, 35 frames turn the view to 215, askew to the axes but short of the
    // limit at 220.
    for (const int turnFrames : {0, 35}) {
        SCOPED_TRACE(turnFrames);
        if (turnFrames > 0)
            HoldFor(Key::Q, turnFrames);
        const Vec3 start = rig.Position();
        Vec2 pointer{900, 500};
        host.input.MoveMouse(pointer);
        host.input.Hold(Key::MouseLeft);
        host.Wait(0.3F);
        // Taken after the hold and before the first move: this is the spot that must stay under
        // the pointer.
        const Vec3 ground = lens.ScreenPointToRay(pointer).AtHeight(0);
        // The list copies the pointer before the loop changes it, so the last stretch leads back
        // to {900, 500}.
        for (const Vec2& to : {Vec2(1200, 500), Vec2(1200, 300), Vec2(700, 650), pointer}) {
            const Vec2 from = pointer;
            // The eighth step mixes with exactly 1, so the pointer ends right on the target.
            for (int frame = 1; frame <= 8; ++frame)
                host.input.MoveMouse(pointer = glm::mix(from, to, float(frame) / 8.0F));
            // The camera trails the rig by a moment.
            host.Wait(0.5F);
            EXPECT_LT(glm::distance(Vec2(lens.WorldToScreen(ground)), to), 1) << to.x << ", " << to.y;
        }
        host.input.Release(Key::MouseLeft);
        EXPECT_LT(glm::distance(rig.Position(), start), 1e-3F);
    }

    // The view stands at 215 here, and 890 pixels to the left in one move would carry it past 140.
    host.input.Hold(Key::MouseRight);
    host.Wait(0.3F);
    host.input.MoveMouse({10, 500});
    EXPECT_NEAR(rig.Euler().y, 140, 1e-2) << "a flick turns the view only as far as the near limit";
}

TEST_F(CameraMovementTest, TheGroundStaysUnderAPanningFinger)
{
    host.Step();
    const Vec3 ground = lens.ScreenPointToRay({800, 400}).AtHeight(0);
    host.input.FingerDown({800, 400});
    host.input.MoveFinger({1000, 500});
    // Unlike the mouse, a finger pans with no hold beforehand; this wait only lets the camera
    // catch up.
    host.Wait(0.3F);
    EXPECT_LT(glm::distance(Vec2(lens.WorldToScreen(ground)), Vec2(1000, 500)), 1);
}

// The second finger twists by 15 degrees, and the rig turns half as far, to 187.5. The spread
// grows from 200 to 250 meanwhile without zooming. Stretching on to 350 at the same angle tips the
// balance: the view zooms from 20 to 16 and turns no further.
TEST_F(CameraMovementTest, TwoFingersTurnUntilThePinchOutweighsTheTwist)
{
    host.input.FingerDown({500, 500}, 0);
    host.input.FingerDown({700, 500}, 1);
    const Vec2 twisted(std::cos(glm::radians(15.0F)), std::sin(glm::radians(15.0F)));
    host.input.MoveFinger(Vec2(500) + twisted * 250.0F, 1);
    EXPECT_NEAR(rig.Euler().y, 187.5, 1e-2);
    EXPECT_EQ(lens.fieldOfView, 20);

    host.input.MoveFinger(Vec2(500) + twisted * 350.0F, 1);
    host.Wait(3);
    EXPECT_NEAR(rig.Euler().y, 187.5, 1e-2);
    EXPECT_NEAR(lens.fieldOfView, 16, 1e-2);
}

// The rig faces 180 degrees, so its right is -x and its forward is -z. That is why a drag to the
// right and a pointer at the top edge both give negative numbers.
TEST_F(CameraMovementTest, TheOptionalMouseMovesFollowTheRigsOwnAxes)
{
    room.movement.useDragPan = true;
    host.input.Drag({900, 500}, {1500, 500}, 2, Key::MouseRight);
    EXPECT_NEAR(rig.Position().x, -1, 1e-3);

    room.movement.useEdgeScrolling = true;
    host.input.MoveMouse({960, 1075});
    host.Step(14);
    EXPECT_NEAR(rig.Position().z, -2, 1e-3);

    // Both moves use the right button, so panning goes off before turning comes on.
    room.movement.useDragPan = false;
    room.movement.useRotateDragPan = true;
    host.input.Drag({900, 500}, {1300, 500}, 2, Key::MouseRight);
    EXPECT_NEAR(rig.Euler().y, 170, 0.1);
}

} // namespace
} // namespace game
