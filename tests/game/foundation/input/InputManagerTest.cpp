/*
 * Sends simulated keys, clicks and touches through the input manager, and checks which events it
 * raises, which point on the map it reports and which cursor is shown. The fixture parks the mouse
 * in a corner, away from the cards and boxes that tests put in the middle of the screen. Each test
 * then moves between the two places, with the pause on or off where that matters.
 */
#include "engine/input/Devices.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"
#include "game/foundation/Layers.h"
#include "game/foundation/input/CursorObject.h"
#include "support/CameraRig.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Key;

class InputManagerTest : public testing::Test {
protected:
    InputManagerTest() { host.input.MoveMouse(corner); }

    Entity& AddBox(engine::Layer layer, Vec3 center, Vec3 halfSize)
    {
        Entity& box = host.Root().AddChild("box");
        box.layer = layer;
        box.Add<engine::Collider>(engine::Solid::Box(center, halfSize));
        return box;
    }

    const Vec2 middle{960, 540};
    const Vec2 corner{100, 100};
    support::TestHost host;
    // The rig helper is gone after this line; the manager it refers to lives on in the host's
    // scene.
    InputManager& input = support::CameraRig(host.Root()).input;
};

// The flag tells whether the event also comes while the pointer is over the interface. Each key is
// pressed in the corner and on the card, first paused and then not. The paused presses must count
// nothing, so an event that works over the card ends at 2 and the others at 1.
TEST_F(InputManagerTest, ThePauseStopsEveryButtonAndTheInterfaceOnlySome)
{
    engine::Widget::ScreenCanvas(host.Root(), "hud").OnLayer(Layers::kUI).AddCard().Size(400, 400);
    const std::tuple<Key, Event<>&, bool> cases[] = {
        {Key::Escape, input.OnEscape, true},
        {Key::J, input.OnJournal, false},
        {Key::N, input.OnNewPlant, false},
        {Key::R, input.OnNextRoom, false},
        {Key::PageUp, input.OnFloorUp, false},
        {Key::PadDown, input.OnFloorDown, false},
        {Key::PadWest, input.OnSelectPlant, false},
        {Key::PadRight, input.OnPlantScrollRight, true},
        {Key::PadLeft, input.OnPlantScrollLeft, true},
        {Key::I, input.OnInfoPlant, true},
        {Key::Space, input.OnSpace, true},
        {Key::MouseLeft, input.OnInteract, true},
        {Key::PadEast, input.OnInteractAlternate, true},
        {Key::MouseRight, input.OnInteractAlternate, true},
    };
    for (const auto& [key, event, worksOverInterface] : cases) {
        SCOPED_TRACE(static_cast<int>(key));
        int raised = 0;
        event.Subscribe(&input, [&] { ++raised; });
        for (const bool paused : {true, false}) {
            input.gamePause = paused;
            host.input.Click(corner, key);
            host.input.Click(middle, key);
        }
        EXPECT_EQ(raised, worksOverInterface ? 2 : 1);
        // Some keys share an event. A handler left behind would write to a counter that no longer
        // exists when the next key raises it.
        event.Unsubscribe(&input);
    }
}

TEST_F(InputManagerTest, TwoFingersDoNotInteractAndTheMouseStillWorksAfterATouch)
{
    std::vector<Vec3> presses;
    input.OnInteract.Subscribe(&input, [&] { presses.push_back(input.GetPointerPosition()); });
    // The finger goes straight to the devices, ahead of the helper's call, so that two are down
    // before either lifts. Neither may count as a press.
    engine::Devices::Get().Feed(engine::FingerChanged{1, engine::FingerChanged::Phase::Down, corner});
    host.input.FingerDown(middle);
    host.input.FingerUp(0);
    host.input.FingerUp(1);
    host.input.Tap({300, 200});
    host.input.Click({-50, 700});
    // Only the tap and the click remain, and the click left of the screen is pulled in from -50 to
    // 0.
    EXPECT_EQ(presses, (std::vector<Vec3>{{300, 200, 0}, {0, 700, 0}}));
}

TEST_F(InputManagerTest, TheMapPositionLiesBelowTheSurfaceAndOutlastsAMiss)
{
    input.placementLayermask = Layers::kBoundary;
    input.surfaceToPlaceLayermask = Layers::kSurface;
    // The floor's top lies at height 0, and the table's top at 2.1.
    AddBox(Layers::kBoundary, {0, -1, 0}, {5, 1, 5});
    Entity& table = AddBox(Layers::kSurface, {1, 2, 1}, {1, 0.1F, 1});
    Ref<Entity> surface;

    host.input.MoveMouse(engine::Camera::Main->WorldToScreen({1, 2.1F, 1}));
    // The pointer is on the table top, but the answer is the floor straight below it, not where
    // the line of sight would meet the floor.
    EXPECT_LT(glm::distance(input.GetSelectedMapPosition(surface), {1, 0, 1}), 0.01F);
    EXPECT_EQ(surface.Get(), &table);

    host.input.MoveMouse(corner);
    // Nothing lies under the corner, so the last position stays while the surface is cleared.
    EXPECT_LT(glm::distance(input.GetSelectedMapPosition(surface), {1, 0, 1}), 0.01F);
    EXPECT_FALSE(surface);
}

TEST_F(InputManagerTest, TheCursorFollowsTheHoverButWaitsOutAPause)
{
    host.Root().AddChild("cursor").Add<CursorManager>();
    Entity& vase = AddBox(Layers::kItem, Vec3(0), Vec3(1));
    vase.Add<CursorObject>(CursorType::Grab);

    input.gamePause = true;
    host.input.MoveMouse(middle);
    host.input.MoveMouse(corner);
    host.input.MoveMouse(middle);
    // The platform lists each cursor it was given. Moving onto the vase during the pause must add
    // none.
    EXPECT_EQ(host.platform.cursors, std::vector<std::string>{"art/cursors/arrow.svg"});
    input.gamePause = false;
    host.Step(2);
    // Two frames over the vase add one entry, so the cursor is set on a change and not once a
    // frame.
    EXPECT_EQ(host.platform.cursors.size(), 2U);
    EXPECT_EQ(host.platform.cursors.back(), "art/cursors/grab.svg");

    vase.Destroy();
    // The mouse has not moved; losing the hovered object is enough to bring the arrow back.
    host.Step(2);
    EXPECT_EQ(host.platform.cursors.back(), "art/cursors/arrow.svg");
}

TEST_F(InputManagerTest, TheGamepadsPointerShowsUntilTheMouseMoves)
{
    Entity& cursor = host.Root().AddChild("cursor");
    cursor.Add<CursorManager>();
    // The arrow is inactive until a gamepad steers it, so a plain search would miss it.
    Entity& arrow = cursor.FindInChildren<engine::Picture>(engine::Search::IncludeInactive)->entity();

    host.input.SteerPointer({400, 700});
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_LT(glm::distance(arrow.Get<engine::Rect>().ScreenPosition(), {400, 700}), 1);
    host.input.MoveMouse(middle);
    EXPECT_FALSE(arrow.IsActive());
}

} // namespace
} // namespace game
