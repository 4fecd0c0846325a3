/*
 * Checks which listener in a scene hears the pointer. Listeners write each event into a string,
 * and the tests move, click and drag through the host's input, then compare the strings. A hit on
 * a collider is passed up through its ancestors: hovering reaches every listener on the way, while
 * a press, drag or scroll goes to the nearest one that handles it. The last tests check what hides
 * the scene and how far beside a collider it is still found.
 */
#include "engine/input/Devices.h"
#include "engine/input/IPointerListener.h"
#include "engine/input/SceneHits.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <utility>

namespace engine {
namespace {

/// Writes down what it hears.
class Ear : public Component, public IPointerListener {
public:
    // Empties the record, so each check sees only what came since the last one.
    std::string Heard() { return std::exchange(heard, ""); }

    bool usesUpPresses = false;

protected:
    std::string heard;

private:
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerDown(const PointerEvent& event) override
    {
        heard += event.button == PointerButton::Right ? "right-down " : "down ";
        if (usesUpPresses)
            Devices::Get().UseUpPress();
    }
};

// Ear does not handle drags or the wheel, so over the pot they go up to the shelf, which does.
class Scroller final : public Ear {
    void OnPointerDrag(const PointerEvent&) override { heard += "drag "; }
    void OnPointerDragEnd(const PointerEvent&) override { heard += "drag-end "; }
    void OnPointerScroll(const PointerEvent&) override { heard += "scroll "; }
};

/// A shelf with a pot on it, whose collider is on a child and fills the middle of the screen.
class PointerRouterTest : public testing::Test {
protected:
    PointerRouterTest()
    {
        Entity& camera = host.Root().AddChild("camera");
        camera.SetPosition({0, 0, -20});
        camera.Add<Camera>();
        // The listener is on the pot and the collider on its child, so a hit has to be passed up
        // to be heard.
        pot.entity().AddChild("body").Add<Collider>(Solid::Box(Vec3(0), Vec3(1)));
        host.input.MoveMouse(beside);
    }

    const Vec2 middle{960, 540};
    const Vec2 beside{100, 100};
    support::TestHost host;
    Scroller& shelf = host.Root().AddChild("shelf").Add<Scroller>();
    Ear& pot = shelf.entity().AddChild("pot").Add<Ear>();
};

TEST_F(PointerRouterTest, EveryDeviceClicksTheNearestListenerAndHoversAllAncestors)
{
    host.input.Click(middle);
    host.input.MoveMouse(beside);
    EXPECT_EQ(pot.Heard(), "enter down up click exit ");
    // Hovering reaches the shelf too, but the press and the click stay with the pot.
    EXPECT_EQ(shelf.Heard(), "enter exit ");

    host.input.Tap(middle);
    host.Step();
    EXPECT_EQ(pot.Heard(), "enter down up click exit ");

    host.input.SteerPointer(middle + 20.0F);
    host.input.Press(Key::PadEast);
    EXPECT_EQ(pot.Heard(), "enter right-down up click ");
}

TEST_F(PointerRouterTest, ReleasingElsewhereOrUsingUpThePressIsNoClick)
{
    host.input.Drag(middle, beside, 2, Key::MouseRight);
    // The pot hears the release although the pointer has left it, because it took the press, but
    // it hears no click.
    EXPECT_EQ(pot.Heard(), "enter right-down exit up ");

    pot.usesUpPresses = true;
    host.input.Click(middle);
    EXPECT_EQ(pot.Heard(), "enter down up ");
}

TEST_F(PointerRouterTest, AnAncestorTakesTheWheelAndADragButNotAWobble)
{
    // 3 pixels each way still count as a click. The 40 below make a drag, which goes to the shelf
    // and costs the pot its click.
    host.input.Drag(middle, middle + 3.0F, 2);
    EXPECT_EQ(pot.Heard(), "enter down up click ");

    host.input.Drag(middle, middle + 40.0F, 2);
    host.input.Wheel(1);
    EXPECT_EQ(pot.Heard(), "down up ");
    EXPECT_EQ(shelf.Heard(), "enter drag drag drag-end scroll ");
}

TEST_F(PointerRouterTest, HoverComesRightAfterBeingDisabledAndUnderAStillPointer)
{
    host.input.MoveMouse(middle);
    pot.SetEnabled(false);
    host.input.Click(middle);
    EXPECT_EQ(shelf.Heard(), "enter down up click ");
    host.input.MoveMouse(beside);
    // The exit is held back while the pot is disabled and comes once it is enabled again.
    EXPECT_EQ(pot.Heard(), "enter ");
    pot.SetEnabled(true);
    host.Step();
    EXPECT_EQ(pot.Heard(), "exit ");

    host.input.MoveMouse(middle);
    pot.entity().SetActive(false);
    host.Step();
    pot.entity().SetActive(true);
    host.Step();
    pot.entity().SetPosition({5, 0, 0});
    host.Step();
    // The mouse stays still after the first enter: the second comes from the pot being active
    // again, and the exit from its moving out from under the pointer.
    EXPECT_EQ(pot.Heard(), "enter enter exit ");
}

TEST_F(PointerRouterTest, TheInterfaceAndTheMaskKeepThePointerFromTheScene)
{
    const Widget card = Widget::ScreenCanvas(host.Root(), "canvas").AddCard().Size(200, 200);
    host.input.Click(middle);
    // With the card gone, the mask alone has to hide the pot.
    card.entity().Destroy();
    SceneHits::Get().mask = Layer{5};
    host.input.Click(middle);
    EXPECT_EQ(pot.Heard(), "");
}

TEST_F(PointerRouterTest, WhatIsWithinReachIsFoundAFewPixelsOffItTheNearestFirst)
{
    // A flat board beside the pot, in line with its front, so that the camera sees no side of it.
    Entity& other = host.Root().AddChild("other");
    other.Add<Collider>(Solid::Box(Vec3(0), {1, 1, 0.01F}));
    const auto standOff = [&](float pixels) {
        // The screen is flat at that depth: a unit across is so many pixels wherever it lies.
        const float perUnit = Camera::Main->WorldToScreen({2, 0, -1}).x - Camera::Main->WorldToScreen({1, 0, -1}).x;
        // The board reaches 1 to each side and 0.01 to the front. Centred at x = 2 plus the gap,
        // its left edge is the gap away from the pot's edge at x = 1, and z = -0.99 puts its front
        // at -1 like the pot's.
        other.SetPosition({2 + pixels / perUnit, 0, -0.99F});
    };
    SceneHits& scene = SceneHits::Get();
    scene.reachable = LayerMask::All();
    scene.reach = 9;
    const float potEdge = Camera::Main->WorldToScreen({1, 0, -1}).x;
    const auto found = [&](float pixelsOff) {
        const Entity* hit = scene.HitAt({potEdge + pixelsOff, middle.y});
        return hit ? hit->name : "";
    };
    standOff(60);
    EXPECT_EQ(found(4), "body");
    EXPECT_EQ(found(8), "body");
    // With a gap of 60, this point is 20 from the pot and 40 from the board, both beyond the reach
    // of 9. The next one is 5 from the board.
    EXPECT_EQ(found(20), "");
    EXPECT_EQ(found(55), "other");
    // Where both are within reach, the nearer.
    standOff(12);
    // In a gap of 12, a point 4 out is 8 from the board, and a point 8 out is 4 from it.
    EXPECT_EQ(found(4), "body");
    EXPECT_EQ(found(8), "other");
    // What is not on a layer within reach is found only under the pointer.
    scene.reachable = Layer{5};
    EXPECT_EQ(found(4), "");
    EXPECT_EQ(found(-4), "body");
}

} // namespace
} // namespace engine
