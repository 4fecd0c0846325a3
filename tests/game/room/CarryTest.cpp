/*
 * Plays whole carries in a simulated room: things are picked up, dragged, turned, switched,
 * refused, set down, thrown away and put back through a simulated pointer, and the room, the hand,
 * the handles and the saved progress are then checked. Tests of EveryDevice and FromThePanel run
 * once each for mouse, gamepad and touch; those of Carry share one default room setup, and a few
 * build a room of their own. The hand is one shared object per room, so a test that goes on after
 * a carry first has to empty it. A restart loads the room anew, so things are looked up by name
 * again after it.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Devices.h"
#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/scene/Opacity.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Visual.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/input/InputManager.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/room/RoomFixture.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/BigItemPickUpUI.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/carry/MovableItem.h"
#include "game/room/carry/PlacementCheck.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/devices/Humidifyer.h"
#include "game/room/devices/Lamp.h"
#include "game/room/plants/ShowPlantInfoUI.h"
#include "game/scenes/things/Bodies.h"
#include "game/scenes/things/Fixtures.h"
#include "game/scenes/things/Items.h"

namespace game {

namespace {

using engine::PointerDevice;
using support::kTableTop;
using support::SimulatedPointer;

/// What the meshes of a thing cover on the screen.
engine::Area BodyOnScreen(const Entity& thing)
{
    const engine::View view = engine::Camera::Main->GetView();
    // The area starts inside out, with its min at the largest float and its max at the lowest, so
    // the first corner replaces both. A thing without meshes gives it back still inside out.
    engine::Area seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const engine::MeshRenderer* drawn : thing.FindAllInChildren<engine::MeshRenderer>()) {
        const engine::Bounds box = drawn->mesh->GetBounds();
        // The three low bits of the corner number choose max or min along x, y and z: corner 5,
        // binary 101, is max x, min y, max z. All eight are needed, since after turning and
        // projecting any of them may be the outermost on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            // The box is in the mesh's own space, so a corner goes through the transform of the
            // entity that draws it before the view projects it. As a box encloses its mesh, the
            // result may be somewhat larger than what is really drawn.
            const Vec2 onScreen(view.ToScreen(drawn->entity().ToWorld(point)));
            seen = {glm::min(seen.min, onScreen), glm::max(seen.max, onScreen)};
        }
    }
    return seen;
}

Vec2 OnScreen(Vec3 place)
{
    // Keeps only x and y of the camera's result. Screen positions are in pixels with y growing
    // upwards from the bottom.
    return engine::Camera::Main->WorldToScreen(place);
}

/// A thing as the handles see it, of this half size in the middle of the screen.
engine::Area ThingInTheMiddle(Vec2 half)
{
    return engine::Area::Around(Vec2(engine::Screen::Size()) / 2.0F, half);
}

/// What the handles of a plant that stands still in the hand offer, as where it waits after it was taken out.
const CarryGizmo::Offer kStillPlant{.remove = true, .sendsBack = true, .stays = true};

// The device is read in the constructor, so the room already plays with it when the body of a test
// starts.
struct EveryDevice : testing::TestWithParam<PointerDevice>, RoomPlay {
    EveryDevice() : RoomPlay(GetParam()) {}
};

std::string NameOf(const testing::TestParamInfo<PointerDevice>& device)
{
    // The value of the enumerator is the index, so the names have to stand in the order in which
    // PointerDevice declares its devices, and a device added there needs a name here too.
    return std::array{"Mouse", "Gamepad", "Touch"}[static_cast<int>(device.param)];
}

// The prefix, the fixture, the test and NameOf together give the full name, such as
// Carry/EveryDevice.FindsAThingThatIsOffTheScreen/Touch.
INSTANTIATE_TEST_SUITE_P(Carry, EveryDevice,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Gamepad, PointerDevice::Touch), NameOf);

// Plays one carry of each kind, then runs the same checks three times with a restart between them,
// so a state that is right in the room but lost in the save or in loading fails from the second
// round on.
TEST_P(EveryDevice, CarriesTurnsHangsSwitchesUnpacksThrowsAwayAndFindsItAllAgain)
{
    ASSERT_TRUE(player.PickUp(Named("Vase")));
    ASSERT_TRUE(player.Turn(60));
    ASSERT_TRUE(player.CarryTo({-6, kTableTop, 5}));
    ASSERT_TRUE(player.SetDown());
    ASSERT_TRUE(player.Move(Named("Stool"), {2, 0, -2}));
    // The point asked for is on the wall at z 10; the checks below find the plant hung at z 9.3.
    PlacePlant({5, 6, 10});
    // An unlit lamp needs two steps to reach its second light: the first step lights the first
    // one. The candle and the humidifier need one step each.
    Switch("Lamp", 2);
    Switch("Candle");
    Switch("Humidifier");
    // The box hands its items over in order, so this is Book0. Book1 has to stay inactive below,
    // which shows that taking one item did not let out the next.
    ASSERT_TRUE(player.TakeFrom(Named("Box")));
    ASSERT_TRUE(player.CarryTo({2, kTableTop, -2}));
    ASSERT_TRUE(player.SetDown());
    ASSERT_TRUE(player.ThrowAway(Named("Trash"), Named("Can")));

    // Each label names the state that its round checks; the restart at the end of a round makes
    // the state for the next one. The restart after the last round is followed by no check.
    for (const char* when : {"as played", "after a reload", "after another"}) {
        SCOPED_TRACE(when);
        host.Wait(1);
        EXPECT_TRUE(IsAt(Named("Vase"), {-6, kTableTop, 5}));
        // The turn is made by pointing, so it is allowed to be off by up to one and a half
        // degrees.
        EXPECT_NEAR(Named("Vase").Euler().y, 60, 1.5);
        EXPECT_TRUE(IsAt(Named("Stool"), {2, 0, -2}));
        EXPECT_EQ(Named("Stool").Position().y, 0);
        // An ASSERT, because the next lines read the first plant and would go past the end of an
        // empty list.
        ASSERT_EQ(Plants().size(), 1U);
        EXPECT_TRUE(Plants()[0]->IsWallPlant());
        EXPECT_TRUE(IsAt(Plants()[0]->entity(), {5, 6, 9.3F}));
        EXPECT_TRUE(Named("Lamp").Get<Lamp>().secondProjectorOn);
        EXPECT_TRUE(Named("flame").IsActive());
        EXPECT_TRUE(Named("Humidifier").Get<Humidifyer>().isWorking);
        EXPECT_TRUE(IsAt(Named("Book0"), {2, kTableTop, -2}));
        EXPECT_TRUE(Named("Book0").IsActive());
        EXPECT_FALSE(Named("Book1").IsActive());
        EXPECT_FALSE(Named("Trash").IsActive());
        host.KillAndRestart();
    }
}

// Carries the vase to three places where it may not stand and checks after each refusal that the
// vase and the Set down handle both look refused, then frees the last place and sets the vase down
// there.
TEST_P(EveryDevice, ARefusedThingStaysInTheHandAndLooksIt)
{
    int refusals = 0;
    Hand().OnCannotPlacedObject.Subscribe(&Hand(), [&] { ++refusals; });
    Entity& vase = Named("Vase");
    // A reference to the optional material, so each later read sees it as it is in that frame:
    // without a value the vase is drawn as usual, with one it is drawn refused.
    const auto& look = vase.FindInChildren<engine::MeshRenderer>()->overrideMaterial;
    // Set down is drawn as it is on a free spot exactly while the thing is not drawn refused, frame by frame.
    const Entity& setDown = *Hand().control->place;
    // The look is the colour together with the opacity. A handle without an Opacity counts as
    // fully opaque, so the look can be compared even if the component is there at one time and not
    // at another.
    const auto setDownLook = [&] {
        const auto* opacity = setDown.Find<engine::Opacity>();
        return std::pair(setDown.Get<engine::Visual>().color, opacity ? opacity->alpha : 1.0F);
    };
    ASSERT_TRUE(player.PickUp(vase));
    host.Step();
    ASSERT_FALSE(look.has_value());
    // The look on a free spot, taken before anything was refused; every later look is compared
    // with this one.
    const auto free = setDownLook();
    // Checks before it steps, so the first of the three rounds sees the frame as it already is: a
    // handle that changed one frame later than the vase would fail. A failed ASSERT in here leaves
    // only the lambda, not the test.
    const auto setDownAgrees = [&](bool refused) {
        for (int frame = 0; frame < 3; ++frame, host.Step()) {
            ASSERT_TRUE(setDown.IsActive());
            EXPECT_EQ(look.has_value(), refused);
            EXPECT_EQ(setDownLook() != free, refused) << "Set down looks as on a free spot: " << !refused;
        }
    };
    // The middle of the can at the height of its top, where trash would go in. The vase is no
    // trash, so it has to be refused there as it is next to the lamp and the humidifier.
    const engine::Bounds can = Named("Can").Get<engine::Collider>().WorldBounds();
    const Vec3 overTheCan{can.Center().x, can.max.y, can.Center().z};
    for (const Vec3& taken : {JustBefore(Named("Lamp")), overTheCan, JustBefore(Named("Humidifier"))}) {
        ASSERT_TRUE(player.CarryTo(taken));
        EXPECT_FALSE(player.SetDown());
        EXPECT_TRUE(look.has_value());
        EXPECT_FALSE(vase.FindInChildren<engine::Outline>()->isGreen);
        setDownAgrees(true);
    }
    // Set down itself, pressed while it shows that it cannot, refuses as any press does and shows why.
    EXPECT_FALSE(player.SetDown());
    EXPECT_TRUE(Hand().isMoving);
    EXPECT_NE(vase.Get<MovableItem>().ShownCause(), nullptr);
    // Three refused presses in the loop and the one after it make four, so each press is counted
    // once and none twice.
    EXPECT_EQ(refusals, 4);
    // Once the spot is free, Set down looks it at once, and sets the thing down there.
    Named("Humidifier").SetPosition({3, 0, 0});
    // Neither the vase nor the pointer moved, only the neighbour did. One frame has to be enough
    // for the hand to find that the place is free now.
    host.Step();
    setDownAgrees(false);
    EXPECT_TRUE(player.SetDown());
    EXPECT_FALSE(look.has_value());
}

// Presses on the vase, close to it and well off it, and drags to the same place in the room each
// time. Only the presses that take the vase may move it, and only the one that misses may pan the
// view.
TEST_P(EveryDevice, AThingCanBeDraggedStraightAwayFromOnOrJustBesideItWithoutPanningTheCamera)
{
    Entity& vase = Named("Vase");
    const Vec3 stands = vase.Position();
    // True where the ray through the point meets anything on the pointable layers within the far
    // plane; the open floor does not count.
    const auto onAnything = [](Vec2 point) {
        const engine::Ray ray = engine::Camera::Main->ScreenPointToRay(point);
        return !engine::Physics::Get().RaycastAll(ray, engine::View::kFarPlane, Layers::kPointable).empty();
    };
    // The first pixel to the right of the vase where the pointer is over nothing at all.
    Vec2 beside = SimulatedPointer::VisiblePoint(vase).value();
    // Goes right one pixel at a time from a point on the vase until the ray meets nothing. The
    // offsets of the cases start at this edge, so they mean the same however wide the vase is on
    // the screen.
    while (onAnything(beside))
        beside.x += 1;
    struct Case {
        const char* name;
        Vec2 from;
        bool takes;
    };
    // A press 3 or 7 pixels past the edge still takes the vase and one 40 pixels past it does not,
    // so the reach of a press ends somewhere between 7 and 40 pixels.
    const Case cases[]{
        {"on it", SimulatedPointer::VisiblePoint(vase).value(), true},
        {"a hair off it", beside + Vec2(3, 0), true},
        {"a few pixels off it", beside + Vec2(7, 0), true},
        {"well off it, on open floor", beside + Vec2(40, 0), false},
    };
    for (const auto& [name, from, takes] : cases) {
        SCOPED_TRACE(name);
        // Checks the setup itself: the first point has to lie on something and the others on
        // nothing. If a neighbour lay under one of them, the case would prove nothing about near
        // misses.
        ASSERT_EQ(onAnything(from), from == cases[0].from);
        const Vec3 rig = CameraMovement::Instance->entity().Position();
        player.pointer.Down(from);
        host.Wait(0.3F);
        // By now the hand shows whether the press took the vase. If it did, DragPoint gives the
        // end that brings the vase to x 3. If not, the pointer goes as far across the screen as
        // the way from the vase to that place, so the two kinds of drag are alike in length.
        const Vec2 end = Hand().isMoving ? support::SimulatedPlayer::DragPoint({3, 0, 0})
                                         : from + OnScreen({3, 0, 0}) - OnScreen(stands);
        for (int frame = 1; frame <= 15; ++frame)
            player.pointer.MoveTo(glm::mix(from, end, float(frame) / 15));
        player.pointer.Up();
        // Letting go ends the carry with a mouse or a gamepad. A lifted finger leaves the vase in
        // the hand, so the test sets it down itself below.
        EXPECT_EQ(Hand().isMoving, takes && player.pointer.IsFinger()) << "a finger sets down with a tap";
        if (Hand().isMoving)
            player.SetDown();
        EXPECT_EQ(IsAt(vase, {3, 0, 0}), takes);
        // A gamepad's button does not pan the view.
        const bool pans = !takes && GetParam() != PointerDevice::Gamepad;
        EXPECT_EQ(CameraMovement::Instance->entity().Position() != rig, pans) << "the view pans";
        // The points of all cases were worked out for this view. A view left panned would make the
        // next press land somewhere else.
        CameraMovement::Instance->entity().SetPosition(rig);
        host.Wait(0.5F);
        if (takes) {
            // Back to where the vase first stood, for the same reason: the points of the next case
            // lie on it or beside it there.
            ASSERT_TRUE(player.Move(vase, stands));
        }
        host.Wait(0.5F);
    }
}

// Clicks the arrow over the can while trash is in the hand, and checks all that a throw has to do:
// empty the hand, hide the trash, save it as removed, sound once and set the can's animator going.
TEST_P(EveryDevice, APressOnACansArrowThrowsTheTrashInAsADropOntoTheCanWould)
{
    Entity& trash = Named("Trash");
    const Entity& can = Named("Can");
    // The animator's state and the count of sounds are read before the throw, so the checks below
    // look for a change and do not depend on what the room did while it loaded.
    const std::string resting = can.Get<engine::Animator>().StateName();
    const int placed = host.sounds.Count("objectPlaced");
    ASSERT_TRUE(player.PickUp(trash));
    // The arrow is drawn on the room and takes no pointer from it; the carry system looks for it under a press.
    const Vec2 arrow = can.Get<TrashCanUI>().arrow->Children().front()->Get<engine::Rect>().ScreenCenter();
    ASSERT_TRUE(SimulatedPointer::IsClear(arrow));
    player.pointer.ClickAt(arrow);
    EXPECT_FALSE(Hand().isMoving);
    EXPECT_FALSE(trash.IsActiveSelf());
    // The save is read with no quit or restart before it, so the throw itself has to have written
    // it, with this one id and no other.
    EXPECT_EQ(host.Saved().RemovedTrash, std::vector{trash.Get<MovableItem>().MoveId});
    EXPECT_EQ(host.sounds.Count("objectPlaced"), placed + 1);
    // The animator gets ten frames to leave its resting state.
    host.Step(10);
    EXPECT_NE(can.Get<engine::Animator>().StateName(), resting);
}

// With the view moved away, the can has no visible point, which the ASSERT makes sure of. Picking
// it up still has to work.
TEST_P(EveryDevice, FindsAThingThatIsOffTheScreen)
{
    CameraMovement::Instance->entity().SetPosition({-12, 0, 12});
    host.Wait(1);
    ASSERT_FALSE(SimulatedPointer::VisiblePoint(Named("Can")));
    EXPECT_TRUE(player.PickUp(Named("Can")));
}

/// Plants waiting on the panel, and a hand that draws them out by dragging.
struct FromThePanel : EveryDevice {
    // Looks the panel up anew on each call, so no test keeps a reference to one.
    BuildingButtonsUI& Panel() { return *host.Root().FindInChildren<BuildingButtonsUI>(); }

    // Adds this many buttons to those already on the panel, all of one kind and variant; zero adds
    // none. The wait gives the panel time to lay them out before a test asks for their points.
    void Offer(int plants)
    {
        const ObjectSO& kind = Assets::PlantOf(PlantName::Pilea);
        for (int plant = 0; plant < plants; ++plant)
            Panel().SpawnButton(kind, kind.variantsList.front().GUID);
        host.Wait(0.5F);
    }

    /// Presses a plant on the panel, drags through the points in turn, rests a moment and lets go.
    void Drag(const std::vector<Vec2>& through, std::size_t plant = 0)
    {
        // The button has to exist and show at least one point that can be pressed: at() throws for
        // an index past the last button, and value() throws if no point is visible.
        Vec2 at = SimulatedPointer::VisiblePoint(Panel().Buttons().at(plant)->entity()).value();
        player.pointer.Down(at);
        for (const Vec2& next : through) {
            for (int frame = 1; frame <= 12; ++frame)
                player.pointer.MoveTo(glm::mix(at, next, float(frame) / 12));
            // The next stretch starts where this one ended. A path of two points is 24 moves, 12
            // for each, without a jump between them.
            at = next;
        }
        host.Wait(0.3F);
        player.pointer.Up();
        host.Step();
    }
};

// A fixture that derives from EveryDevice is a suite of its own for the test library, so it needs
// its own list of devices.
INSTANTIATE_TEST_SUITE_P(Carry, FromThePanel,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Gamepad, PointerDevice::Touch), NameOf);

// Drags two plants out of the panel, the first to open floor and the second to a place where it
// may not stand.
TEST_P(FromThePanel, ADragTakesThePlantIntoTheRoomUnderThePointerAndLettingGoSetsItDown)
{
    Offer(2);
    int refusals = 0;
    Hand().OnCannotPlacedObject.Subscribe(&Hand(), [&] { ++refusals; });
    const Vec2 open = OnScreen({3, 0, 0});
    Drag({open});
    EXPECT_EQ(Panel().Buttons().size(), 1U);
    if (player.pointer.IsFinger()) {
        // A lifted finger leaves it in the hand where it is, to be turned or set down with a tap.
        ASSERT_TRUE(Hand().isMoving);
        // The lifted finger has to leave the plant where it was drawn to, within two pixels on the
        // screen.
        EXPECT_LT(glm::distance(OnScreen(Hand().Target()), open), 2);
        ASSERT_TRUE(player.SetDown());
    }
    EXPECT_FALSE(Hand().isMoving);
    ASSERT_EQ(Plants().size(), 1U);
    EXPECT_TRUE(IsAt(Plants()[0]->entity(), {3, 0, 0}));

    // Let go where it may not stand, it stays in the hand: refused where a mouse or a gamepad let it go, it follows
    // the pointer no more.
    Drag({OnScreen(JustBefore(Named("Vase")))});
    ASSERT_TRUE(Hand().isMoving);
    // Letting go with a mouse or a gamepad is an attempt to set down, so it is refused once.
    // Lifting a finger attempts nothing, so nothing is refused.
    EXPECT_EQ(refusals, player.pointer.IsFinger() ? 0 : 1);
    if (!player.pointer.IsFinger()) {
        EXPECT_EQ(Hand().State(), MoveState::None);
    }
    // The second plant has left the panel though it stands nowhere yet, so a refused plant is in
    // one place only: the hand.
    EXPECT_TRUE(Panel().Buttons().empty());
    ASSERT_TRUE(player.CarryTo({-3, 0, 2}));
    EXPECT_TRUE(player.SetDown());
    EXPECT_EQ(Plants().size(), 2U);
}

// Takes a plant by a click, so that it waits at the start point, and then drags it by a point
// where only its foliage is. A press there has to grip the plant, not pass it by or set it down.
TEST_P(FromThePanel, APlantWaitingAtTheStartPointIsDraggedByItsLeavesAsByItsPot)
{
    Offer(1);
    player.pointer.ClickAt(SimulatedPointer::VisiblePoint(Panel().Buttons().front()->entity()).value());
    host.Wait(1);
    const Plant* plant = Hand().GetMovingPlant();
    ASSERT_TRUE(plant);
    const Vec3 waits = Hand().Target();
    // A point on its leaves, high above the pot, where the pot's own box is not.
    const engine::Collider* leaves = nullptr;
    // Goes through all colliders of the plant and keeps the last one on the foliage layer; the
    // ASSERT below stops the test if the plant has none.
    for (const engine::Collider* part : plant->entity().FindAllInChildren<engine::Collider>())
        if (part->entity().layer == Layers::kFoliage)
            leaves = part;
    ASSERT_TRUE(leaves);
    const engine::Bounds spread = leaves->WorldBounds();
    // Nine tenths of the way from the middle of the foliage to its top: with the middle at y 2 and
    // the top at y 3 this is y 2.9.
    const Vec2 onTheLeaves =
        OnScreen({spread.Center().x, glm::mix(spread.Center().y, spread.max.y, 0.9F), spread.Center().z});
    const engine::Ray ray = engine::Camera::Main->ScreenPointToRay(onTheLeaves);
    // These two checks make the point a fair one: the ray through it misses the plant's own
    // collider and meets that of the leaves. If it met both, the drag would work without the
    // leaves being pressable at all.
    ASSERT_FALSE(plant->entity().Get<engine::Collider>().WorldShape().Intersect(ray, engine::View::kFarPlane));
    ASSERT_TRUE(leaves->WorldShape().Intersect(ray, engine::View::kFarPlane));

    player.pointer.Down(onTheLeaves);
    host.Wait(0.3F);
    EXPECT_TRUE(Hand().isMoving) << "the press set it down where it waited";
    const Vec2 end = support::SimulatedPlayer::DragPoint({3, 0, 0});
    for (int frame = 1; frame <= 15; ++frame)
        player.pointer.MoveTo(glm::mix(onTheLeaves, end, float(frame) / 15));
    host.Wait(0.3F);
    player.pointer.Up();
    host.Step();
    // With a finger the plant is still in the hand here and has to be set down; with the other
    // devices letting go already did it.
    if (Hand().isMoving) {
        ASSERT_TRUE(player.SetDown());
    }
    ASSERT_EQ(Plants().size(), 1U);
    EXPECT_TRUE(IsAt(Plants()[0]->entity(), {3, 0, 0}))
        << "it stayed where it waited, at " << waits.x << ", " << waits.z;
}

// A press on the panel while a plant is held takes nothing, and says why where the player looks for what to do: the
// handles that free the hand swell, twice, and are as they were after.
TEST_P(FromThePanel, APressThatTheFullHandCannotFollowTakesNothingAndTheHandlesThatFreeTheHandCall)
{
    Offer(2);
    // Takes the first of the two plants, so exactly one button is left for the presses that must
    // take nothing.
    ASSERT_TRUE(player.Click(Panel().Buttons().front()->entity()));
    host.Wait(1);
    ASSERT_TRUE(Hand().GetMovingPlant());
    const Plant* held = Hand().GetMovingPlant();
    CarryGizmo& gizmo = *Hand().control;
    const auto zoomOf = [](const Ref<Entity>& handle) { return handle->Get<engine::Rect>().zoom; };
    const auto pointer = [&] { return engine::Devices::Get().PointerPosition(); };

    // Runs a press that has to fail and watches the handles for 20 frames. Both have to swell past
    // 1.2, the plant in the hand has to be the same one, the panel and the room have to be
    // unchanged, and a second later both handles have to be back at exactly 1.
    const auto pressAndWatch = [&](const std::function<void()>& press) {
        press();
        float widest = 1;
        for (int frame = 0; frame < 20; ++frame) {
            host.Step();
            // Counts only frames in which the pointer is off Set down. The lesser of the two zooms
            // counts, so both have to swell at the same time: 1.3 for one and 1.1 for the other
            // gives 1.1 and fails.
            if (!gizmo.place->Get<engine::Rect>().ScreenArea().Contains(pointer()))
                widest = std::max(widest, std::min(zoomOf(gizmo.place), zoomOf(gizmo.sendBack)));
        }
        EXPECT_GT(widest, 1.2F) << "Set down and Send back call";
        EXPECT_EQ(Hand().GetMovingPlant(), held);
        // A plant in the hand does not count among the plants of the room, so this stays zero
        // while one is held.
        EXPECT_EQ(Plants().size(), 0U);
        EXPECT_EQ(Panel().Buttons().size(), 1U);
        host.Wait(1);
        EXPECT_EQ(zoomOf(gizmo.place), 1);
        EXPECT_EQ(zoomOf(gizmo.sendBack), 1);
    };
    pressAndWatch([&] { ASSERT_TRUE(player.Click(Panel().Buttons().front()->entity())); });
    // A gamepad may also choose a plant on the panel without pointing at it.
    if (GetParam() == PointerDevice::Gamepad)
        pressAndWatch([] {
            // Raises the input events themselves, first to step to a plant and then to choose it,
            // so the pointer has no part in this press.
            InputManager::Instance->OnPlantScrollRight.Raise();
            InputManager::Instance->OnSelectPlant.Raise();
        });
    // Held where it may not stand, the plant stays in the hand when the player reaches for something else in the
    // room: that press sets nothing down and picks nothing up, and says so the same way.
    ASSERT_TRUE(player.CarryTo(JustBefore(Named("Vase"))));
    ASSERT_FALSE(player.SetDown());
    // A refused attempt to set down may call the handles as well. The second of waiting lets that
    // end, so that what is measured next comes from the press on the stool.
    host.Wait(1);
    const Vec3 stool = Named("Stool").Position();
    pressAndWatch([&] { ASSERT_TRUE(player.Click(Named("Stool"))); });
    EXPECT_TRUE(IsAt(Named("Stool"), stool));
}

// Drags that never end in the room, on a strip that shows all its plants and on one that is too
// long for it. Whatever the path, the panel has to keep all its plants, and only a drag along the
// long strip may scroll it.
TEST_P(FromThePanel, ADragThatEndsOnThePanelOrRunsAlongItTakesNothing)
{
    const auto plantAt = [&](std::size_t plant) {
        return SimulatedPointer::VisiblePoint(Panel().Buttons().at(plant)->entity()).value();
    };
    const Vec2 room = OnScreen({3, 0, 0});
    struct Case {
        const char* name;
        // The first number is how many plants the strip holds in the case, the second is the index
        // of the one that is pressed.
        std::size_t plants, plant;
        // Builds the path from the point of the press, which is known only once the strip is
        // filled and scrolled back.
        std::function<std::vector<Vec2>(Vec2 from)> through;
        bool scrolls = false;
    };
    const Case cases[]{
        {"up a little, on a strip that shows all", 2, 0, [](Vec2 from) { return std::vector{from + Vec2(0, 20)}; }},
        {"up a little", 12, 0, [](Vec2 from) { return std::vector{from + Vec2(0, 20)}; }},
        {"out into the room at a slant, and back", 12, 0,
         [&](Vec2 from) {
             // Goes out as far as a drag that would take the plant, then back to the start. It is
             // the end of the path that decides, so nothing may be taken.
             return std::vector{room, from};
         }},
        {"along the strip", 12, 3, [](Vec2 from) { return std::vector{from - Vec2(300, 10)}; }, true},
    };
    for (const auto& [name, plants, plant, through, scrolls] : cases) {
        SCOPED_TRACE(name);
        // Fills the strip up to the number of the case: 2 plants for the first, 10 more for the
        // second, none after that. This works only because no case takes a plant.
        Offer(static_cast<int>(plants - Panel().Buttons().size()));
        Panel().scrollRect->SetOffset(0);
        const engine::Area tray = Panel().tray->Get<engine::Rect>().ScreenArea();
        const std::vector<Vec2> path = through(plantAt(plant));
        // Checks the paths themselves: each point has to lie on the tray, except the one in the
        // room.
        for (const Vec2& point : path)
            ASSERT_EQ(tray.Contains(point), point != room);
        Drag(path, plant);
        EXPECT_FALSE(Hand().IsBusy());
        EXPECT_TRUE(Plants().empty());
        EXPECT_EQ(Panel().Buttons().size(), plants);
        EXPECT_EQ(Panel().scrollRect->Offset() > 0, scrolls);
    }
    // A click still takes the plant, to the start point.
    Panel().scrollRect->SetOffset(0);
    host.Wait(0.5F);
    player.pointer.ClickAt(SimulatedPointer::VisiblePoint(Panel().Buttons().front()->entity()).value());
    ASSERT_TRUE(Hand().isMoving);
    EXPECT_EQ(Hand().State(), MoveState::None);
    // The strip held 12 plants to the end, and the click took one.
    EXPECT_EQ(Panel().Buttons().size(), 11U);
}

// The fixture for tests that play with the room and the pointer that RoomPlay sets up when told
// nothing else.
struct Carry : testing::Test, RoomPlay {
    /// The events from now on, as one text.
    void Record()
    {
        // Each event adds its word and a space to the text when it is raised, so a whole carry
        // reads as one line. An event that is missing, doubled or out of order makes that line
        // differ.
        MovementSystem& hand = Hand();
        for (const auto& [event, word] : {std::pair(&hand.OnStartMovingTrash, "+trash"),
                                          {&hand.OnStartMovingItem, "+item"},
                                          {&hand.OnStartMovingPlant, "+plant"},
                                          {&hand.OnStartMovingLamp_Humidifier, "+device"},
                                          {&hand.OnStartGrabbing, "+grab"},
                                          {&hand.OnFirstPlantMoved, "first"},
                                          {&hand.OnFirstObjectMoved, "second"},
                                          {&hand.OnFirstObjectPlaced, "placed"},
                                          {&hand.OnStopMovingItem, "-item"},
                                          {&hand.OnStopMovingPlant, "-plant"},
                                          {&hand.OnStopMovingLamp_Humidifier, "-device"},
                                          {&hand.OnStopGrabbing, "-grab"},
                                          {&hand.OnFirstPlantCanceled, "firstCancel"}})
            event->Subscribe(&hand, [this, word = word] { events += word + std::string(" "); });
        // This event brings a text with it, so it stands apart from the list above; the text goes
        // into the record between quotes.
        hand.ItemPassthrough.Subscribe(&hand, [this](const std::string& kind) { events += "'" + kind + "' "; });
        hand.OnCancelMoving.Subscribe(&hand, [this] { events += "cancel "; });
    }

    std::string events;
};

// Compares the full record of a throw, of two plain carries and of two plants that are put away.
// The order of the words is the contract here, since listeners may depend on which event comes
// first.
TEST_F(Carry, EachKindOfCarryRaisesItsEventsInOrder)
{
    Record();
    player.ThrowAway(Named("Trash"), Named("Can"));
    // Takes the record out and leaves it empty in one step, so the next carry starts afresh. The
    // word "first" comes only with this first carry, "second" only with the next one, and the
    // third carry has neither.
    EXPECT_EQ(std::exchange(events, ""), "'Misc' +trash +grab first placed -item -grab 'Exit' ");
    // Zero steps: the candle is picked up and set down without being switched, so only the events
    // of the carry itself are recorded.
    Switch("Candle", 0);
    EXPECT_EQ(std::exchange(events, ""), "'' +item +grab second placed -item -device -grab 'Exit' ");
    Switch("Bucket", 0);
    EXPECT_EQ(std::exchange(events, ""), "'' +item +device +grab placed -item -device -grab 'Exit' ");
    TakePlant();
    const Entity& plant = MovementSystem::Instance->Carried()->entity();
    ASSERT_TRUE(player.CarryTo({2, 0, 0}) && player.SetDown());
    // Drops the events of placing the plant; only those of taking it up again and putting it away
    // are compared.
    events.clear();
    player.PickUp(plant);
    player.PutAway();
    EXPECT_EQ(std::exchange(events, ""), "'' +item +plant +grab cancel -item -plant -grab firstCancel -item -grab ");
    TakePlant();
    player.pointer.PressSecondary();
    // A second plant is sent back, this time by the secondary press. The record is that of the
    // first time without "firstCancel" and the two words after it.
    EXPECT_EQ(events, "'' +item +plant +grab cancel -item -plant -grab ");
    // Neither plant may be left in the save as one that stands in the room.
    EXPECT_TRUE(host.Saved().infoForPlants.empty());
}

// Shows the handles for things of several sizes and places and for several offers, 40 pairs in
// all, and checks that they cover neither the thing nor one another nor leave the screen. Then it
// carries real things and checks the area that the handles are laid round.
TEST_F(Carry, TheHandlesLieRoundTheThingAndOnTheScreenWhereverItIs)
{
    using engine::Area;
    CarryGizmo& gizmo = *Hand().control;
    const Vec2 screen(engine::Screen::Size());
    const auto thingAt = [](Vec2 middle, Vec2 size) { return Area::Around(middle, size / 2.0F); };
    const Vec2 can{30, 40};
    // The middle of the screen, places close to the edges and in a corner, and last a tall thing
    // and a wide one. The second is 40 pixels high with its centre at y 40, so only 20 pixels are
    // left below it.
    const std::vector<Area> things{
        thingAt(screen / 2.0F, can),
        thingAt({screen.x / 2, 40}, can),
        thingAt({screen.x / 2, screen.y - 60}, can),
        thingAt({20, screen.y / 2}, can),
        thingAt({screen.x - 20, screen.y / 2}, can),
        thingAt({30, 30}, can),
        thingAt({screen.x * 0.3F, screen.y / 2}, {80, 320}),
        thingAt({screen.x / 2, screen.y * 0.4F}, {500, 120}),
    };
    // Each offer asks for a different set of handles. Fields that are not named keep their
    // defaults.
    const std::vector<CarryGizmo::Offer> offers{{.remove = true, .sendsBack = true},
                                                {.toggleOn = true},
                                                {.toggleOff = true, .toggleNext = true},
                                                {.remove = true},
                                                {.rotate = false}};
    for (const Area& thing : things)
        for (const CarryGizmo::Offer& offer : offers) {
            gizmo.Show(thing, offer);
            const Vec2 middle = thing.Center();
            // A press on the thing itself must not be taken for one on a handle, neither on those
            // that give a state nor on Set down.
            EXPECT_EQ(gizmo.HandleAt(middle), MoveState::None) << middle.x << ", " << middle.y;
            EXPECT_FALSE(gizmo.IsPlaceHandleAt(middle));
            std::vector<Area> shown;
            // Each handle stands with the state that HandleAt has to give at its centre. Remove
            // and Send back share one, the three switch handles share another, and Set down gives
            // None, as it has its own question in IsPlaceHandleAt.
            for (const auto& [handle, state] : {std::pair(gizmo.move, MoveState::Move),
                                                {gizmo.rotate, MoveState::Rotate},
                                                {gizmo.remove, MoveState::Remove},
                                                {gizmo.sendBack, MoveState::Remove},
                                                {gizmo.toggleOn, MoveState::Toggle},
                                                {gizmo.toggleOff, MoveState::Toggle},
                                                {gizmo.toggleNext, MoveState::Toggle},
                                                {gizmo.place, MoveState::None}}) {
                if (!handle->IsActive())
                    continue;
                // The handle and its last child are checked as two areas, also against each other,
                // so the child has to lie clear of the handle that it belongs to.
                for (Entity* part : {handle.Get(), handle->Children().back()}) {
                    const Area area = part->Get<engine::Rect>().ScreenArea();
                    EXPECT_TRUE(area.Within(thing).IsEmpty()) << part->name << " on the thing at " << middle.x;
                    // An area cut to the screen stays the same only if it lies wholly on it: one
                    // from x -5 to 30 would be cut to 0 to 30 and fail.
                    EXPECT_EQ(area.Within({Vec2(0), screen}), area) << part->name << " off the screen at " << middle.x;
                    for (const Area& other : shown)
                        EXPECT_TRUE(area.Within(other).IsEmpty()) << part->name << " on another handle";
                    shown.push_back(area);
                }
                EXPECT_EQ(gizmo.HandleAt(handle->Get<engine::Rect>().ScreenCenter()), state) << handle->name;
            }
        }

    // What they are laid round is what the carried thing shows of itself: not a device's light or mist, which reach
    // far over its neighbours.
    const float near = screen.y * 0.03F;
    // The tolerance is three hundredths of the height of the screen: 30 pixels on a screen 1000
    // pixels high.
    for (const char* name : {"Lamp", "Humidifier", "Stool", "Trash"}) {
        ASSERT_TRUE(player.PickUp(Named(name))) << name;
        host.Step(20);
        const Area seen = Hand().SeenArea();
        const Area body = BodyOnScreen(Named(name));
        EXPECT_LT(glm::distance(seen.min, body.min), near) << name;
        EXPECT_LT(glm::distance(seen.max, body.max), near) << name;
        // Below it or above it.
        const float moveY = gizmo.move->Get<engine::Rect>().ScreenCenter().y;
        // The Move handle may lie below or above the thing, so the nearer of the two edges counts.
        // The size of a disc is in canvas units and has to be turned into pixels before the two
        // can be compared.
        EXPECT_LT(std::min(std::abs(moveY - seen.min.y), std::abs(moveY - seen.max.y)),
                  CarryGizmo::kDisc * 2 * engine::Canvas::PixelsPerUnit())
            << name << " has its handles far from it";
        ASSERT_TRUE(player.SetDown()) << name;
    }
}

// First lays handles round a thing with made-up neighbours, then checks that they go along with a
// small move, that they keep off the plant tray, and that a real neighbour in the room is kept
// clear too.
TEST_F(Carry, TheHandlesKeepOffTheThingsRoundItWhereThereIsRoomAndStayPutWhileItStaysStill)
{
    using engine::Area;
    CarryGizmo& gizmo = *Hand().control;
    const Area thing = ThingInTheMiddle({30, 40});
    const Vec2 middle = thing.Center();
    // Neighbours that stand right round it, as on a crowded shelf or in a corner of the room.
    const Area under{{middle.x - 40, middle.y - 260}, {middle.x + 40, middle.y - 45}};
    // The thing reaches 40 pixels up and down from its middle and 30 to each side. Neighbours
    // start at 45 and at 35, so a gap of 5 pixels is left, too narrow for a handle.
    const Area behind{{middle.x - 40, middle.y + 45}, {middle.x + 40, middle.y + 300}};
    const Area right{{middle.x + 35, middle.y - 300}, {middle.x + 400, middle.y + 300}};
    const Area left{{middle.x - 400, middle.y - 300}, {middle.x - 35, middle.y + 300}};
    const Area wide{{middle.x - 400, middle.y - 300}, {middle.x + 40, middle.y - 45}};
    // Every crowd leaves some side open. With neighbours below, above and on the right, for
    // example, only the left is free, and the handles have to go there.
    const std::vector<std::vector<Area>> crowds{
        {under}, {under, behind}, {under, behind, right}, {left, under, behind}, {wide, left}};
    const std::vector<CarryGizmo::Offer> offers{
        {.remove = true, .sendsBack = true}, {.toggleOff = true, .toggleNext = true}, {.rotate = false}};
    for (std::size_t crowd = 0; crowd < crowds.size(); ++crowd)
        for (const CarryGizmo::Offer& offer : offers) {
            // Hiding makes the gizmo forget where its handles were, so the next Show lays them out
            // afresh and no crowd is judged by the place that was found for the one before.
            gizmo.Hide();
            gizmo.Show(thing, offer, crowds[crowd]);
            const std::vector<Area> shown = HandlesOnScreen(gizmo);
            for (const Area& part : shown) {
                EXPECT_TRUE(part.Within(thing).IsEmpty()) << "crowd " << crowd;
                for (const Area& other : crowds[crowd])
                    EXPECT_TRUE(part.Within(other).IsEmpty())
                        << "crowd " << crowd << " covered at " << part.min.x << ", " << part.min.y;
            }
            EXPECT_EQ(gizmo.HandleAt(middle), MoveState::None);
            // Asked the same thing again without hiding, it has to answer with exactly the same
            // areas; otherwise the handles would tremble while the thing stands still.
            gizmo.Show(thing, offer, crowds[crowd]);
            EXPECT_EQ(HandlesOnScreen(gizmo), shown) << "still, and the handles moved";
        }

    // Carried a little further, they go along with it rather than jump back to where they would be liked best.
    gizmo.Hide();
    gizmo.Show(thing, {}, crowds[1]);
    // How far the Move handle is from the thing, less the distance that the thing has moved. If
    // the handle went along, the result is the same before and after the move.
    const auto fromThing = [&](Vec2 moved) {
        return gizmo.move->Get<engine::Rect>().ScreenCenter() - thing.Center() - moved;
    };
    const Vec2 kept = fromThing(Vec2(0));
    // The thing goes 8 pixels to the right and the crowd is gone, so the best place for the
    // handles may be another one now. They still have to keep their distance.
    gizmo.Show({thing.min + Vec2(8, 0), thing.max + Vec2(8, 0)}, {});
    EXPECT_EQ(fromThing({8, 0}), kept);
    gizmo.Hide();
    gizmo.Show(thing, {});
    // Shows that the check before it meant something: laid out afresh without the crowd, the
    // handles do go to another place.
    EXPECT_NE(fromThing(Vec2(0)), kept) << "afresh, they go below it";

    // Nor do they go under the plant tray, wherever the thing stands above it.
    auto& panel = *host.Root().FindInChildren<BuildingButtonsUI>();
    const ObjectSO& kind = Assets::PlantOf(PlantName::Pilea);
    for (int waiting = 0; waiting < 4; ++waiting)
        panel.SpawnButton(kind, kind.variantsList.front().GUID);
    host.Wait(0.5F);
    const Area tray = panel.tray->Get<engine::Rect>().ScreenArea();
    // With four plants waiting the tray has to be wide enough to be in the way; on a narrow one
    // the loop below would prove little.
    ASSERT_GT(tray.Size().x, 400);
    // Lifts a thing 60 pixels wide and 80 high from the upper edge of the tray in steps of 5
    // pixels, from 0 to 395. Low down, handles laid below it would land on the tray.
    for (float lift = 0; lift < 400; lift += 5) {
        const Vec2 foot{middle.x, tray.max.y + lift};
        gizmo.Hide();
        gizmo.Show({foot - Vec2(30, 0), foot + Vec2(30, 80)}, {.remove = true, .sendsBack = true});
        for (const Area& part : HandlesOnScreen(gizmo))
            EXPECT_TRUE(part.Within(tray).IsEmpty()) << "on the tray with the thing " << lift << " px above it";
    }

    // In the room, the things round the carried one are what they keep off: here a piece of trash just in front of a
    // vase.
    const Entity& trash = Named("Trash");
    const float trashHeight = BodyOnScreen(trash).Size().y;
    std::optional<Vec3> behindTrash;
    // Goes back from the trash a tenth of a unit at a time until the floor there shows more than
    // the height of the trash and 20 pixels higher on the screen. A vase at that spot stands right
    // above the trash as the player sees it. If no spot is found, the ASSERT ends the test.
    for (float back = 0.5F; back < 6 && !behindTrash; back += 0.1F) {
        const Vec3 spot = trash.Position() + Vec3(0, 0, back);
        if (OnScreen(spot).y - OnScreen(trash.Position()).y > trashHeight + 20)
            behindTrash = spot;
    }
    ASSERT_TRUE(behindTrash);
    ASSERT_TRUE(player.Move(Named("Vase"), *behindTrash));
    ASSERT_TRUE(player.PickUp(Named("Vase")));
    host.Step(10);
    // Compares with the silhouette of the trash, so a handle may lie in an empty corner of its box
    // but on none of what is drawn.
    const engine::Silhouette trashSeen = engine::Silhouette::Of(trash, engine::Camera::Main->GetView());
    const std::vector<Area> shown = HandlesOnScreen(gizmo);
    ASSERT_FALSE(shown.empty());
    for (const Area& part : shown)
        EXPECT_EQ(trashSeen.Covered(part), 0) << "a handle on the trash";
}

// A plant that stands still in the hand keeps its handles' place until its badge moves, as a new one's does once the
// plant has come to rest where it waits; then they make way for it, unless the pointer is on one of them.
TEST_F(Carry, TheHandlesOfAStillThingMakeWayForItsBadgeButNotFromUnderThePointer)
{
    using engine::Area;
    CarryGizmo& gizmo = *Hand().control;
    const Area thing = ThingInTheMiddle({30, 40});
    // A badge 36 pixels high that starts 4 pixels above the thing and reaches 60 past it on both
    // sides.
    const Area above{{thing.min.x - 60, thing.max.y + 4}, {thing.max.x + 60, thing.max.y + 40}};
    gizmo.Hide();
    gizmo.Show(thing, kStillPlant, {}, CarryGizmo::OwnBadge{above, above});
    const Area move = gizmo.move->Get<engine::Rect>().ScreenArea();
    // Lies over the Move handle with 4 pixels to spare all round, so the handle cannot stay
    // without being covered by the badge.
    const Area onMove{move.min - Vec2(4), move.max + Vec2(4)};

    player.pointer.MoveTo(move.Center());
    host.Step();
    // The pointer is on the handle now, so the handle has to stay though the badge covers it. If
    // it moved, the press that the player is about to make would miss it.
    gizmo.Show(thing, kStillPlant, {}, CarryGizmo::OwnBadge{onMove, onMove});
    EXPECT_EQ(gizmo.move->Get<engine::Rect>().ScreenArea(), move) << "moved as the player reached for it";

    // Same badge, but the pointer is far above the thing. Nothing holds the handles any more, so
    // this Show has to move them clear.
    player.pointer.MoveTo(thing.Center() + Vec2(0, 300));
    host.Step();
    gizmo.Show(thing, kStillPlant, {}, CarryGizmo::OwnBadge{onMove, onMove});
    for (const Area& part : HandlesOnScreen(gizmo))
        EXPECT_TRUE(part.Within(onMove).IsEmpty()) << "a handle left on the badge";
}

// Crowded below, to its left and above, a plant has its handles lower beside it, clear of its badge, which stands open
// over its top. It takes another form as the pointer goes on and off a neighbour, whose own badge then opens; the
// handles stay where they are while the pointer is on them, whatever form the badge takes.
TEST_F(Carry, TheHandlesStayUnderThePointerWhileTheBadgeTakesAnotherForm)
{
    using engine::Area;
    CarryGizmo& gizmo = *Hand().control;
    const Area thing = ThingInTheMiddle({33, 51});
    // The open badge covers the top 14 pixels of the thing and rises 29 above it; the turned one
    // lies further to the left at the same height.
    const Area open{{thing.min.x - 44, thing.max.y - 14}, {thing.max.x + 46, thing.max.y + 29}};
    const Area turned{{open.min.x - 80, open.min.y}, {thing.max.x - 10, open.max.y}};
    // Spans both forms of the badge. Handles that are laid out clear of this whole area need not
    // move when the badge changes from one form to the other.
    const Area reach{turned.min, open.max};
    // Neighbours below, on the left and above. Only the right side of the thing is left for the
    // handles.
    const std::vector<CarryGizmo::Neighbour> crowd{
        {{{thing.min.x - 150, thing.min.y - 250}, {thing.max.x + 150, thing.min.y - 2}}, nullptr, 4},
        {{{thing.min.x - 300, thing.min.y - 20}, {thing.min.x - 2, thing.max.y + 20}}, nullptr, 4},
        {{{thing.min.x - 150, thing.max.y + 30}, {thing.max.x + 150, thing.max.y + 250}}, nullptr, 4}};
    const auto around = [&] { return crowd; };
    gizmo.Hide();
    gizmo.Show(thing, kStillPlant, around, CarryGizmo::OwnBadge{open, reach});
    const Area move = gizmo.move->Get<engine::Rect>().ScreenArea();
    // Makes sure of the layout that the test is about: the Move handle lies wholly below the
    // middle of the thing, and so away from the badge at its top.
    ASSERT_LT(move.max.y, (thing.min.y + thing.max.y) / 2) << "not lower beside it";

    player.pointer.MoveTo(move.Center());
    host.Step();
    // Changes the form three times, back and forth, so that a handle which slips only on the way
    // back is caught too.
    for (const Area& drawn : {turned, open, turned}) {
        gizmo.Show(thing, kStillPlant, around, CarryGizmo::OwnBadge{drawn, reach});
        EXPECT_EQ(gizmo.move->Get<engine::Rect>().ScreenArea(), move) << "moved as the player reached for it";
    }
}

// A plant taken from the panel has to appear at one fixed point of the screen, wherever the
// pointer is, and stay there until it is gripped.
TEST_F(Carry, APlantFromThePanelWaitsAtTheStartPointInTheRoom)
{
    const Vec2 screen(engine::Screen::Size());
    // Where the button was clicked, at the bottom of the screen; it is not where the plant goes.
    player.pointer.MoveTo({screen.x / 2, 30});
    const Plant& plant = TakePlant();
    // Moves the pointer away after the plant was taken. If the plant followed it, the checks of
    // its place below would fail.
    player.pointer.MoveTo({screen.x / 2 + 200, 60});
    host.Wait(0.5F);
    EXPECT_EQ(Hand().State(), MoveState::None);
    // Halfway across the screen and three eighths of the way up: on a screen 800 pixels high that
    // is y 300.
    EXPECT_LT(glm::distance(OnScreen(Hand().Target()), Vec2(screen.x / 2, screen.y * 0.375F)), 1.0F);
    // What is carried hangs a little above its target, by the lift of the placement check, so the
    // two positions are compared with that lift added.
    EXPECT_LT(glm::distance(plant.entity().Position(), Hand().Target() + engine::kUp * PlacementCheck::kLift), 0.01F);
    EXPECT_TRUE(Hand().Carried()->CheckIfCanPlace(Hand().Target())) << "it stands in the room, on its floor";

    // From there it is carried like anything else.
    const Vec2 grip = support::SimulatedPointer::VisiblePoint(plant.entity()).value();
    // Grips the plant and goes 100 pixels to the right in ten steps. The target has to end more
    // than 60 pixels to the right of the start point.
    player.pointer.Down(grip);
    for (int frame = 1; frame <= 10; ++frame)
        player.pointer.MoveTo(grip + Vec2(10.0F * float(frame), 0));
    player.pointer.Up();
    EXPECT_GT(OnScreen(Hand().Target()).x, screen.x / 2 + 60);
}

// Lets a plant follow the pointer onto the panel and back into the room. Over the panel it has to
// stay at its last place, in view, and then take up the pointer again.
TEST_F(Carry, OverThePanelWhatFollowsThePointerWaitsInTheRoomInView)
{
    const ObjectSO& kind = Assets::PlantOf(PlantName::Fern);
    BuildingButtonsUI& panel = *host.Root().FindInChildren<BuildingButtonsUI>();
    panel.SpawnButton(kind, kind.variantsList.front().GUID);
    host.Wait(0.5F);
    TakePlant();
    ASSERT_TRUE(player.CarryTo({3, 0, 0}));
    host.Wait(0.5F);
    ASSERT_EQ(Hand().State(), MoveState::Move) << "it follows the pointer";
    const Vec3 waits = Hand().Target();

    // Moves the mouse without pressing, so the hand still follows while the pointer is over a
    // button of the panel.
    host.input.MoveMouse(SimulatedPointer::VisiblePoint(panel.Buttons().front()->entity()).value());
    host.Wait(0.5F);
    EXPECT_LT(glm::distance(Hand().Target(), waits), 0.01F);
    // Measured on what is drawn of the plant, not on its foot: no part of it may lie behind the
    // tray.
    EXPECT_TRUE(panel.tray->Get<engine::Rect>().ScreenArea().Within(Hand().SeenArea()).IsEmpty())
        << "it is not under the panel";

    const Vec2 room = OnScreen({-3, 0, 2});
    host.input.MoveMouse(room);
    host.Wait(0.5F);
    EXPECT_LT(glm::distance(OnScreen(Hand().Target()), room), 3) << "it follows again";
}

TEST_F(Carry, HoverOutlinesEveryKindButNotWhilePaused)
{
    // The same two moves are made for a plant, a plain item and two devices, as each of them shows
    // its outline when it is pointed at.
    for (Entity* thing : {&PlacePlant({3, 0, 0}).entity(), &Named("Vase"), &Named("Lamp"), &Named("Humidifier")}) {
        const auto& outline = *thing->FindInChildren<engine::Outline>();
        host.input.MoveMouse(SimulatedPointer::VisiblePoint(*thing).value());
        EXPECT_TRUE(outline.IsEnabled()) << thing->name;
        // The corner of the screen, over none of the four things. The outline has to go as soon as
        // the pointer has left.
        host.input.MoveMouse({5, 5});
        EXPECT_FALSE(outline.IsEnabled()) << thing->name;
    }
    // While the game is paused, neither picking up nor pointing may have any effect, so the
    // outline has to stay off even after the attempt.
    InputManager::Instance->gamePause = true;
    EXPECT_FALSE(player.PickUp(Named("Vase")));
    EXPECT_FALSE(Named("Vase").FindInChildren<engine::Outline>()->IsEnabled());
}

// The press that sets the humidifier down lands on a lamp and then on a closed box. If the same
// press also reached what is under it, the hand would be full again or the box would be open.
TEST_F(Carry, ThePressThatEndsACarryDoesNothingElse)
{
    for (const char* under : {"Lamp", "Box"}) {
        ASSERT_TRUE(player.PickUp(Named("Humidifier")));
        ASSERT_TRUE(player.Click(Named(under)));
        EXPECT_FALSE(Hand().isMoving);
    }
    EXPECT_FALSE(Named("Box").Get<BoxOnLevel>().IsOpen());
}

// Follows the two handles that make the pointer lead the thing: Turn, ended by the next press, and
// Move, which brings the foot of the thing to the pointer.
TEST_F(Carry, AMouseSetsDownWithThePressAfterATurnAndCarriesByTheMoveHandleWhereItPoints)
{
    Entity& vase = Named("Vase");
    // Steps one frame first, so the handles are laid out for where the thing is now before the
    // centre of one is read.
    const auto handle = [&](const Ref<Entity>& which) {
        host.Step();
        return which->Get<engine::Rect>().ScreenCenter();
    };
    // Clicked, Turn makes the thing turn with the pointer; the next press sets it down there, turned.
    ASSERT_TRUE(player.PickUp(vase));
    const float yaw = vase.Euler().y;
    const Vec2 turn = handle(Hand().control->rotate);
    const Vec2 foot = OnScreen(Hand().Target());
    player.pointer.ClickAt(turn);
    // Goes an eighth of a turn round the foot at the same distance from it. The yaw of the vase
    // has to change by the same 45 degrees, give or take one.
    const Vec2 turned = foot + Vec2(engine::AngleAxis(-45, engine::kForward) * Vec3(turn - foot, 0));
    player.pointer.MoveTo(turned);
    player.pointer.ClickAt(turned);
    EXPECT_FALSE(Hand().isMoving);
    EXPECT_NEAR(engine::DeltaAngle(yaw, vase.Euler().y), 45, 1);

    // Pressed, Move puts the thing's foot where the pointer points, not a handle's breadth away from it.
    host.Wait(0.5F);
    ASSERT_TRUE(player.PickUp(vase));
    player.pointer.ClickAt(handle(Hand().control->move));
    const Vec3 table{-6, kTableTop, 5};
    player.pointer.MoveTo(OnScreen(table));
    EXPECT_LT(glm::distance(OnScreen(Hand().Target()), OnScreen(table)), 2);
    player.pointer.ClickAt(OnScreen(table));
    EXPECT_TRUE(IsAt(vase, table));
}

// Runs a table of gestures one after another in a single room. Each makes its own carry and tells
// what it took and where that should stand; the loop below checks this and clears up for the next.
TEST_F(Carry, AMouseDragEndsWhereItIsLetGoAndOnlyAControlOfTheInterfaceKeepsAPressFromTheCarriedThing)
{
    Entity& vase = Named("Vase");
    const Vec3 open{3, 0, 0};
    const auto handle = [&](const Ref<Entity>& which) {
        host.Step();
        return which->Get<engine::Rect>().ScreenCenter();
    };
    /// Holds the button down at `from`, goes to `to` in even steps over so many frames, and lets go there.
    const auto drag = [&](Vec2 from, Vec2 to, int frames) {
        // The last step always ends exactly at the target: with 4 frames the pointer passes a
        // quarter, a half and three quarters of the way and then stands on it.
        player.pointer.Down(from);
        for (int frame = 1; frame <= frames; ++frame)
            player.pointer.MoveTo(glm::mix(from, to, float(frame) / float(frames)));
        player.pointer.Up();
    };
    /// Takes the thing by the grip of the press, and drags it to the place.
    const auto dragTo = [&](Vec2 from, Vec3 place, int frames) {
        player.pointer.Down(from);
        const Vec2 to = support::SimulatedPlayer::DragPoint(place);
        for (int frame = 1; frame <= frames; ++frame)
            player.pointer.MoveTo(glm::mix(from, to, float(frame) / float(frames)));
        player.pointer.Up();
    };
    /// Picks the vase up and lets it follow the pointer, as a click on its Move handle does.
    const auto follow = [&] {
        EXPECT_TRUE(player.PickUp(vase));
        player.pointer.ClickAt(handle(Hand().control->move));
    };
    /// Puts a Pilea on the panel and gives the point where a player would press it.
    const auto panelPlant = [&] {
        // The wait lets the new button settle on the panel before its point is read. A point read
        // too early could be one where the button no longer is.
        auto& panel = *host.Root().FindInChildren<BuildingButtonsUI>();
        const ObjectSO& kind = Assets::PlantOf(PlantName::Pilea);
        panel.SpawnButton(kind, kind.variantsList.front().GUID);
        host.Wait(0.5F);
        return SimulatedPointer::VisiblePoint(panel.Buttons().front()->entity()).value();
    };
    /// A point over a card of the interface that answers no press, with a place behind it where the following thing
    /// may stand.
    const auto overACard = [&]() -> std::optional<Vec2> {
        // Goes through the cards in turn and tries points 12 pixels apart, starting 4 pixels
        // inside. A card that is missing or hidden is skipped, and if no point will do there is no
        // result.
        for (const char* name : {"ToDoList", "ScoreBar", "ControlTips"}) {
            const Entity* shown = engine::Scene::Get().Root().FindDescendant(name);
            if (!shown || !shown->IsActive())
                continue;
            const engine::Area card = shown->Get<engine::Rect>().ScreenArea();
            for (float y = card.min.y + 4; y < card.max.y; y += 12)
                for (float x = card.min.x + 4; x < card.max.x; x += 12) {
                    const Entity* hit = engine::Interface::Get().HitAt({x, y});
                    // The point has to belong to this card and to no control: a control would take
                    // the press for itself, which is the opposite of what the case is about.
                    if (!hit || !hit->IsWithin(*shown) || hit->FindInParents<engine::Control>())
                        continue;
                    // The vase follows the pointer, so moving there puts it behind the point that
                    // is tried. When a point is given back, the pointer and the vase are already
                    // there.
                    player.pointer.MoveTo({x, y});
                    if (Hand().Carried()->CheckIfCanPlace(Hand().Target()))
                        return Vec2(x, y);
                }
        }
        return std::nullopt;
    };
    /// What a gesture took, and where it should have set it down; nothing if it should still be in the hand.
    struct Outcome {
        // Null if the gesture took nothing; the loop stops there before it uses the thing.
        const Entity* thing;
        std::optional<Vec3> setDown;
    };
    struct Case {
        const char* name;
        std::function<Outcome()> gesture;
    };
    const Case cases[]{
        {"dragged by itself once it is carried",
         [&] {
             EXPECT_TRUE(player.PickUp(vase));
             dragTo(SimulatedPointer::VisiblePoint(vase).value(), open, 15);
             return Outcome{&vase, open};
         }},
        {"dragged by its Move handle",
         [&] {
             EXPECT_TRUE(player.PickUp(vase));
             // Held by its Move handle, the vase stands where the pointer points, so the drag ends
             // at the place itself and not at a point shifted by the grip.
             drag(handle(Hand().control->move), OnScreen(open), 15);
             return Outcome{&vase, open};
         }},
        {"dragged straight away by a quick hand, in a fifth of a second",
         [&] {
             dragTo(SimulatedPointer::VisiblePoint(vase).value(), open, 6);
             return Outcome{&vase, open};
         }},
        {"dragged straight away, with all its moves and its release brought by one frame after a slow one",
         [&] {
             const Vec2 from = SimulatedPointer::VisiblePoint(vase).value();
             const Vec2 to = support::SimulatedPlayer::DragPoint(open);
             host.input.MoveMouse(from);
             host.input.Hold(engine::Key::MouseLeft);
             // The button is held without a move for a quarter of a second, as if the frame after
             // the press took that long.
             host.Wait(0.25F);
             for (int step = 1; step <= 10; ++step)
                 engine::Devices::Get().Feed(engine::MouseMoved{glm::mix(from, to, float(step) / 10.0F)});
             // The ten moves and this release are fed without a step between them, so one frame
             // brings them all. The drag has to be followed to its end before the release counts.
             engine::Devices::Get().Feed(engine::KeyChanged{engine::Key::MouseLeft, false});
             host.Step(2);
             return Outcome{&vase, open};
         }},
        {"refused while it follows, and dragged on from there",
         [&] {
             follow();
             // The vase may not stand at the lamp, so the press there is refused. With the button
             // still down, the drag that starts there has to carry it on to open floor.
             const Vec2 lamp = OnScreen(Named("Lamp").Position());
             player.pointer.MoveTo(lamp);
             drag(lamp, OnScreen(open), 15);
             return Outcome{&vase, open};
         }},
        {"pressed on while it follows over a place where it may stand, and dragged on from there",
         [&] {
             follow();
             const Vec2 free = OnScreen({3, 0, 2});
             player.pointer.MoveTo(free);
             // The vase could be set down right here. The press must not do that yet, because the
             // button stays down and the drag goes on.
             EXPECT_TRUE(Hand().Carried()->CheckIfCanPlace(Hand().Target()));
             drag(free, OnScreen(open), 15);
             return Outcome{&vase, open};
         }},
        {"pressed on a plant in the panel while it follows, clicked or dragged into the room: it stays where it was, "
         "and the hand tells that it is full",
         [&] {
             follow();
             const Vec2 from = panelPlant();
             player.pointer.MoveTo(from);
             const Vec3 shown = Hand().Target();
             int refusals = 0;
             // Subscribed under the vase rather than under the hand, so that the line further down
             // can take away this one listener. It writes to a local count, and a refusal in a
             // later case would otherwise reach a variable that is gone.
             Hand().OnCannotPlacedObject.Subscribe(&vase, [&] { ++refusals; });
             player.pointer.ClickAt(from);
             EXPECT_EQ(refusals, 1);
             player.pointer.Down(from);
             for (int frame = 1; frame <= 15; ++frame)
                 player.pointer.MoveTo(glm::mix(from, OnScreen(open), float(frame) / 15.0F));
             // Checked before the button is let go: even while the drag crosses the room, the vase
             // has to stay where it waited.
             EXPECT_LT(glm::distance(Hand().Target(), shown), 0.01F);
             player.pointer.Up();
             EXPECT_EQ(refusals, 2) << "once for each press";
             Hand().OnCannotPlacedObject.Unsubscribe(&vase);
             EXPECT_TRUE(Plants().empty());
             return Outcome{&vase, std::nullopt};
         }},
        {"clicked while it follows, over a card that answers no press",
         [&] {
             follow();
             const std::optional<Vec2> card = overACard();
             EXPECT_TRUE(card) << "no card with a free place behind it";
             // Read after the search for a card, which moved the vase; this is where the click has
             // to set it down.
             const Vec3 shown = Hand().Target();
             player.pointer.ClickAt(card.value_or(Vec2(0)));
             return Outcome{&vase, shown};
         }},
        {"clicked, and clicked again a moment later: it is set down where it stands",
         [&] {
             const Vec3 stood = vase.Position();
             EXPECT_TRUE(player.PickUp(vase));
             host.Wait(0.5F);
             player.pointer.ClickAt(SimulatedPointer::VisiblePoint(vase).value());
             return Outcome{&vase, stood};
         }},
        {"a new plant waiting in the room, pressed and let go after a wobble of a few pixels: set down there",
         [&] {
             const Entity& plant = TakePlant().entity();
             host.Wait(0.5F);
             const Vec3 waits = Hand().Target();
             const Vec2 grip = SimulatedPointer::VisiblePoint(plant).value();
             // The pointer wobbles by 3 and 4 pixels, which is 5 in all. So short a way is still a
             // click, which sets the plant down where it waits, not 5 pixels further on.
             drag(grip, grip + Vec2(3, 4), 6);
             return Outcome{&plant, waits};
         }},
        {"a plant, set down with a double click",
         [&] {
             const Entity& plant = TakePlant().entity();
             player.pointer.ClickAt(handle(Hand().control->move));
             player.pointer.MoveTo(OnScreen(open));
             player.pointer.ClickAt(OnScreen(open));
             // The second click comes right after the first and lands on the plant that was just
             // set down. It must not pick it up again.
             player.pointer.ClickAt(OnScreen(open));
             return Outcome{&plant, open};
         }},
        {"drawn out of the panel by a quick hand, and let go at once",
         [&] {
             // Only 4 frames from the panel into the room, with no rest at the end: the release
             // has to find the plant already at the end of the drag.
             drag(panelPlant(), OnScreen(open), 4);
             return Outcome{Plants().empty() ? nullptr : &Plants().back()->entity(), open};
         }},
    };
    for (const auto& [name, gesture] : cases) {
        SCOPED_TRACE(name);
        const auto [thing, setDown] = gesture();
        host.Step();
        // The hand is empty exactly when the case names a place where the thing was set down.
        EXPECT_EQ(Hand().isMoving, !setDown);
        if (setDown) {
            ASSERT_TRUE(thing);
            EXPECT_TRUE(IsAt(*thing, *setDown));
        }
        if (Hand().isMoving)
            player.SetDown();
        // Out of the way of the next: a plant goes back to the panel.
        host.Wait(0.5F);
        // Moves the vase to the same place after each of its cases, away from the open spot where
        // the drags end, so that spot is free again for the next one.
        if (thing == &vase) {
            ASSERT_TRUE(player.Move(vase, {-3, 0, 2}));
        } else {
            ASSERT_TRUE(player.PickUp(*thing) && player.PutAway());
        }
        host.Wait(0.5F);
    }
}

TEST_F(Carry, TheInfoButtonShowsAsUnavailableWhileSomethingIsCarried)
{
    const engine::Button& info = *engine::Scene::Get().Root().FindInChildren<ShowPlantInfoUI>()->button;
    // The first round picks the vase up and the second sets it down, so the button is seen both
    // unavailable and available again.
    for (const bool carrying : {true, false}) {
        ASSERT_TRUE(carrying ? player.PickUp(Named("Vase")) : player.SetDown());
        EXPECT_EQ(info.interactable, !carrying);
    }
}

TEST_F(Carry, TheWheelTurnsAndTheSecondaryPressSwitchesWhileALampFollows)
{
    ASSERT_TRUE(player.PickUp(Named("Lamp")));
    ASSERT_TRUE(player.CarryTo({3, 0, 0}));
    // Two steps of the wheel have to leave the lamp turned by 30 degrees, while the one secondary
    // press lights it. Neither may end the carry, as setting down still has to work.
    host.input.Wheel(1);
    host.input.Wheel(1);
    player.pointer.PressSecondary();
    ASSERT_TRUE(player.SetDown());
    EXPECT_NEAR(Named("Lamp").Euler().y, 30, 0.01);
    EXPECT_TRUE(Named("Lamp").Get<Lamp>().isWorking);
}

// The right button both sends a plant back and turns the view: only a right click, let go where it went down, is
// meant for the plant. A left click that follows it within a frame comes after it, and takes what lies under the
// pointer rather than set the plant down.
TEST_F(Carry, ARightDragTurnsTheViewWhereARightClickSendsThePlantBackBeforeALeftClickInTheSameFrame)
{
    TakePlant();
    host.Wait(0.5F);
    const Entity& rig = CameraMovement::Instance->entity();
    const float yaw = rig.Euler().y;
    // A little above the target, and so on open view, for the drag as well as for the click that
    // follows.
    const Vec2 from = OnScreen(Hand().Target()) + Vec2(0, 40);
    host.input.Drag(from, from + Vec2(300, 0), 40, engine::Key::MouseRight);
    EXPECT_GT(std::abs(rig.Euler().y - yaw), 1) << "the view did not turn";
    ASSERT_TRUE(Hand().isMoving) << "the right drag sent the plant back";
    // Sets the first plant down, which makes it the one that stands in the room when the plants
    // are counted further down.
    ASSERT_TRUE(player.SetDown());

    TakePlant();
    host.Wait(0.5F);
    host.input.MoveMouse(from);
    host.input.Hold(engine::Key::MouseRight);
    // Held for 0.4 seconds without moving. How long the button is down does not matter; only a
    // move would make it a drag that turns the view.
    host.Wait(0.4F);
    host.input.Release(engine::Key::MouseRight);
    EXPECT_FALSE(Hand().isMoving) << "a right click held still did not send the plant back";

    // Counted before the third plant is taken. The first plant still stands and the second went
    // back, so the number must not grow if the third goes back as well.
    const std::size_t standing = Plants().size();
    TakePlant();
    host.Wait(0.5F);
    Entity& vase = Named("Vase");
    host.input.MoveMouse(SimulatedPointer::VisiblePoint(vase).value());
    // Both buttons go down and up without a step between them, so one frame receives the four
    // events. They have to be dealt with in this order, the right click before the left one.
    for (const engine::Key button : {engine::Key::MouseRight, engine::Key::MouseLeft}) {
        engine::Devices::Get().Feed(engine::KeyChanged{button, true});
        engine::Devices::Get().Feed(engine::KeyChanged{button, false});
    }
    host.Wait(0.2F);
    EXPECT_EQ(Plants().size(), standing) << "the plant was set down rather than sent back";
    ASSERT_TRUE(Hand().isMoving) << "the left click took nothing";
    // The left click fell on the vase with the hand just emptied, so the vase has to be what is
    // carried now.
    EXPECT_EQ(&Hand().Carried()->entity(), &vase);
}

// Whatever the pointer does, a thing in the hand stays in the room where it is seen: following, it waits at its last
// place in the room while the pointer is past the room's edge or on the interface; refused, it stays where it was
// refused and follows no more.
TEST_F(Carry, AThingInTheHandStaysInTheRoomWhereverThePointerGoes)
{
    Entity& vase = Named("Vase");
    const Vec3 open{3, 0, 0};
    const Vec2 info = engine::Scene::Get()
                          .Root()
                          .FindInChildren<ShowPlantInfoUI>()
                          ->button->entity()
                          .Get<engine::Rect>()
                          .ScreenCenter();
    // Points past the room on both sides, in front of it and on a button of the interface, one
    // after another. The thing has to stay where it was at the start through all of them.
    const auto wanderOff = [&](const char* after) {
        SCOPED_TRACE(after);
        const Vec3 shown = Hand().Target();
        for (const Vec2& point : {OnScreen({17, 0, 0}), OnScreen({-17, 0, 0}), OnScreen({0, 0, -30}), info}) {
            host.input.MoveMouse(point);
            host.Step();
            EXPECT_LT(glm::distance(Hand().Target(), shown), 0.01F)
                << "with the pointer at " << point.x << ", " << point.y;
        }
    };
    // Ends the drag with a release, so over a forbidden place it is the release that is refused.
    const auto dragTo = [&](Vec3 place) {
        const Vec2 from = SimulatedPointer::VisiblePoint(vase).value();
        player.pointer.Down(from);
        const Vec2 to = support::SimulatedPlayer::DragPoint(place);
        for (int frame = 1; frame <= 15; ++frame)
            player.pointer.MoveTo(glm::mix(from, to, float(frame) / 15.0F));
        player.pointer.Up();
    };

    ASSERT_TRUE(player.PickUp(vase));
    ASSERT_TRUE(player.CarryTo(open));
    ASSERT_EQ(Hand().State(), MoveState::Move);
    wanderOff("following");
    // Above the button and off the room: no control takes this press, so it counts for the vase
    // and sets it down at the last place it had in the room.
    player.pointer.ClickAt(info + Vec2(0, 200));
    EXPECT_TRUE(IsAt(vase, open)) << "a click off the room sets it down where it waited";

    // A thing can be refused in two ways, by the release of a drag and by a click while it
    // follows. After both it has to stop following.
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "clicked while it follows" : "dragged");
        host.Wait(0.5F);
        ASSERT_TRUE(player.PickUp(vase));
        const Vec3 refused = JustBefore(Named("Lamp"));
        if (byClick) {
            ASSERT_TRUE(player.CarryTo(refused));
            EXPECT_FALSE(player.SetDown());
        } else {
            dragTo(refused);
        }
        host.Step();
        ASSERT_TRUE(Hand().isMoving);
        EXPECT_EQ(Hand().State(), MoveState::None);
        // A wider tolerance than that of the wandering, which compares with the place where the
        // vase really came to rest.
        EXPECT_LT(glm::distance(Hand().Target(), refused), 0.3F);
        wanderOff("refused");
        // A refused vase is not stuck: it can be carried on and set down on free floor, which also
        // empties the hand for the next round.
        ASSERT_TRUE(player.CarryTo(open) && player.SetDown());
    }
}

TEST_F(Carry, ABigItemNeedsAHoldAndWhatStoodOnItFalls)
{
    // Puts the vase on top of the stool, so that it loses what it stands on when the stool is
    // taken away.
    ASSERT_TRUE(player.Move(Named("Vase"), {-9, kTableTop, -2}));
    player.pointer.Down(SimulatedPointer::VisiblePoint(Named("Stool")).value());
    // Long enough for the ring to show and too short to lift the stool. Letting go now has to
    // leave the stool where it is and hide the ring.
    host.Wait(0.3F);
    EXPECT_TRUE(Named("HoldRing").IsActive());
    player.pointer.Up();
    host.Wait(1);
    EXPECT_FALSE(Hand().isMoving);
    EXPECT_FALSE(Named("HoldRing").IsActive());

    ASSERT_TRUE(player.Move(Named("Stool"), {2, 0, 0}));
    host.Wait(1);
    // The floor is at height 0, so the vase fell all the way once the stool was gone.
    EXPECT_EQ(Named("Vase").Position().y, 0);

    // Far below the floor, as if the vase had fallen through it. It has to be brought back and
    // come to rest on the floor again.
    Named("Vase").SetPosition({3, -24, -5});
    EXPECT_TRUE(host.WaitUntil([] { return Named("Vase").Position().y == 0; })) << "dropped in again from above";
}

// A quick click on big furniture starts its ring and ends it at once: the ring stays a moment as it was, filled as far
// as the click got and asking for a hold, so that the player sees what the furniture wants. A hold lifts it as before.
TEST_F(Carry, AQuickClickOnABigItemLeavesItsRingAMomentFilledAsFarAsItGot)
{
    const Vec2 stool = SimulatedPointer::VisiblePoint(Named("Stool")).value();
    const BigItemPickUpUI& hold = Named("HoldRing").Get<BigItemPickUpUI>();
    // Presses on the stool for this long and lets go; the extra frame lets the ring end and its
    // echo appear.
    const auto click = [&](float seconds) {
        player.pointer.Down(stool);
        host.Wait(seconds);
        player.pointer.Up();
        host.Step();
    };
    click(0.2F);
    EXPECT_FALSE(Hand().isMoving);
    EXPECT_FALSE(Named("HoldRing").IsActive());
    ASSERT_TRUE(hold.echo->IsActive()) << "nothing shows that the click began a hold";
    // The echo has to be filled by the share of the full hold that the click lasted, within a
    // tenth.
    EXPECT_NEAR(hold.echoFill->fill, 0.2F / BigItemPickUpUI::kFillDuration, 0.1F);
    host.Wait(BigItemPickUpUI::kEchoSeconds);
    EXPECT_TRUE(hold.echo->IsActive()) << "gone before it could be read";
    // First the echo stands for its full time, then it fades. Half a second is added so that the
    // check does not hang on the exact frame.
    host.Wait(BigItemPickUpUI::kEchoFadeSeconds + 0.5F);
    EXPECT_FALSE(hold.echo->IsActive());

    // Leaves a new echo, which the press right after it has to remove at once.
    click(0.1F);
    player.pointer.Down(stool);
    host.Step();
    EXPECT_FALSE(hold.echo->IsActive()) << "the echo stands over the ring that fills again";
    // The new ring starts near empty and does not go on from where the last click stopped.
    EXPECT_LT(hold.fillImage->fill, 0.2F);
    host.Wait(BigItemPickUpUI::kFillDuration + 0.1F);
    EXPECT_TRUE(Hand().isMoving);
    player.pointer.Up();
    host.Step();
    EXPECT_FALSE(hold.echo->IsActive()) << "a hold that lifted it leaves an echo";
}

// Moves the vase from board to board, first over a shelf that is fixed and then over one that can
// be carried. Each move takes it off the board before, so both putting on and taking off are
// tried.
TEST_F(Carry, BooksGoOnAndComeOffTheBoardsOfFixedAndCarriableShelves)
{
    const engine::Model& model = engine::Models::Get("bookcase");
    {
        // The wiring lives only within these braces: the furniture is added while it does, and the
        // player starts only after it has ended.
        const engine::Scene::Wiring wiring;
        AddFurniture(Named("Map"), {"Fixed", model, {-1, 0, -1}});
        AddItem(Named("Map"), {"Carriable", model, {5, 0, -3}}, ItemKind::Big);
    }
    for (const char* shelf : {"Fixed", "Carriable"}) {
        for (const engine::Solid& board : VolumesOf(model, "surface")) {
            // The top of the board, four tenths of the way from its middle to its near edge: on a
            // board with a half depth of 0.5 that is 0.2 in front of the middle. The point is in
            // the space of the model, so the shelf turns it into one of the room.
            const Vec3 nearTheEdge = board.center + board.halfExtents * Vec3(0, 1, -0.4F);
            ASSERT_TRUE(player.Move(Named("Vase"), Named(shelf).ToWorld(nearTheEdge))) << shelf << ' ' << nearTheEdge.y;
        }
    }
}

// Aims at the front of a workbench point by point with a thing that fits under its top and one
// that does not. Wherever the target falls, the thing must not reach into the top.
TEST_F(Carry, AThingTooTallForTheRoomUnderABoardStandsOnTheBoardInstead)
{
    const engine::Model& model = engine::Models::Get("workbench w=6 d=3");
    {
        const engine::Scene::Wiring wiring;
        AddFurniture(Named("Map"), {"Bench", model, {3, 0, 1.5F}});
    }
    const engine::Solid top = VolumesOf(model, "body").at(0);
    // The lowest corner of the body that forms the top, so its height is the underside, which is
    // the most that a thing below may reach.
    const float underTop = Named("Bench").ToWorld(top.center - top.halfExtents).y;
    const float topSurface = Named("Bench").ToWorld(VolumesOf(model, "surface").at(0).center).y;
    for (const auto& [name, fitsUnder] : {std::pair("Vase", true), {"Lamp", false}}) {
        ASSERT_TRUE(player.PickUp(Named(name)));
        const Entity& carried = Hand().Carried()->entity();
        const float height = carried.Get<engine::Collider>().WorldBounds().Size().y;
        const Vec3 front = Named("Bench").ToWorld(top.center - top.halfExtents);
        int under = 0;
        // Every point of the bench's front as the camera sees it, and a little round it.
        for (float x = front.x - 0.5F; x <= front.x + top.halfExtents.x * 2 + 0.5F; x += 0.25F)
            for (float y = 0; y <= topSurface + 0.5F; y += 0.25F) {
                const Vec3 pixel = engine::Camera::Main->WorldToScreen({x, y, front.z});
                // Only asks where the thing would stand for this ray; nothing is moved, so the
                // whole front can be tried in one carry.
                const auto target = CarryTarget::Find(engine::Camera::Main->ScreenPointToRay(Vec2(pixel)), carried);
                // Leaves out targets on the floor and those above the bench: only those on the
                // bench itself, below its top or on it, are judged.
                if (!target || target->foot.y < 0.1F || target->foot.y > topSurface + 0.1F)
                    continue;
                under += target->foot.y < underTop;
                // Either all of the thing fits below the underside or it stands on top. With the
                // underside at 2 and a height of 1.5, a foot at 0.4 is right and one at 0.7 is
                // not.
                EXPECT_TRUE(target->foot.y + height <= underTop || target->foot.y >= topSurface - 0.01F)
                    << name << " stands at " << target->foot.y << " and reaches into the top at " << underTop;
            }
        // The vase has to be offered a place under the top at least once, which proves that the
        // aim got there at all. The lamp must never be.
        EXPECT_EQ(under > 0, fitsUnder) << name << " of height " << height;
        ASSERT_TRUE(player.SetDown());
    }
}

// Aimed anywhere on a sill, up to the window, or on a table's top, up to its far edge, which the thing itself hides
// from the player, a thing stands there rather than be refused by an edge that it hides.
TEST_F(Carry, AThingAimedAnywhereOnATopUpToItsFarSideStandsThere)
{
    {
        const engine::Scene::Wiring wiring;
        AddFurniture(Named("Map"), {"Window", engine::Models::Get("window w=6 h=4 sill=1.5"), {0, 2, 9.6F}});
    }
    ASSERT_TRUE(player.PickUp(Named("Vase")));
    auto& vase = dynamic_cast<Carriable&>(*Hand().Carried());
    // Half the size of the vase, so the aim below starts where the vase has its full width on the
    // surface; only towards the far side does it go right up to the edge.
    const Vec3 half = vase.entity().Get<engine::Collider>().WorldBounds().Extents();
    for (const char* piece : {"Window", "Table"}) {
        const engine::Bounds top = Named(piece).FindDescendant("Surface")->Get<engine::Collider>().WorldBounds();
        int tried = 0;
        // The camera looks along +z: the near edge is the low one.
        for (float x = top.min.x + half.x; x <= top.max.x - half.x; x += 0.25F)
            for (float z = top.min.z + half.z; z <= top.max.z; z += 0.1F) {
                // Takes the pixel in which this point of the surface shows and sends a ray back
                // through it, as a player who points there would.
                const Vec3 pixel = engine::Camera::Main->WorldToScreen({x, top.max.y, z});
                const auto target =
                    CarryTarget::Find(engine::Camera::Main->ScreenPointToRay(Vec2(pixel)), vase.entity());
                ASSERT_TRUE(target);
                EXPECT_NEAR(target->foot.y, top.max.y, 0.01F) << piece << ", aimed at " << x << ", " << z;
                EXPECT_TRUE(vase.CheckIfCanPlace(target->foot)) << "refused on " << piece << " at " << x << ", " << z;
                ++tried;
            }
        // If the surface were found too small, the loops would run seldom or not at all and the
        // test would pass for nothing.
        EXPECT_GT(tried, 100) << piece;
    }
}

// Aimed under the lip of a mantel, where the line of sight meets the top of the chimney breast below it, a thing stands
// on the mantel, never inside it.
TEST_F(Carry, AThingAimedUnderTheLipOfAMantelStandsOnIt)
{
    const engine::Model& model = engine::Models::Get("fireplace");
    {
        const engine::Scene::Wiring wiring;
        AddFurniture(Named("Map"), {"Fireplace", model, {3, 0, 9.2F}});
    }
    const engine::Bounds mantel = Named("Fireplace").FindDescendant("Surface")->Get<engine::Collider>().WorldBounds();
    ASSERT_TRUE(player.PickUp(Named("Vase")));
    const Entity& vase = Hand().Carried()->entity();
    // The front of the mantel on the screen, from one unit below its top up to the top. These two
    // corners bound the pixels that are tried.
    const Vec3 low = engine::Camera::Main->WorldToScreen({mantel.min.x, mantel.max.y - 1, mantel.min.z});
    const Vec3 high = engine::Camera::Main->WorldToScreen({mantel.max.x, mantel.max.y, mantel.min.z});
    int onIt = 0;
    for (float x = low.x; x <= high.x; x += 2)
        for (float y = low.y; y <= high.y + 2; y += 1) {
            const auto target = CarryTarget::Find(engine::Camera::Main->ScreenPointToRay({x, y}), vase);
            ASSERT_TRUE(target);
            // No foot may lie within the last unit below the top, for there it would be inside the
            // mantel. On the top, give or take 0.01, or further down is right.
            EXPECT_FALSE(target->foot.y > mantel.max.y - 1 && target->foot.y < mantel.max.y - 0.01F)
                << "held at " << target->foot.y << " inside the mantel, whose top is at " << mantel.max.y;
            onIt += std::abs(target->foot.y - mantel.max.y) < 0.01F;
        }
    // At least one pixel has to lead onto the mantel; if all led past it, the check above would
    // hold without saying anything.
    EXPECT_GT(onIt, 0);
}

TEST_F(Carry, OnlyTrashGoesIntoACanAndNothingElseGoesOutOfSightBehindOne)
{
    const Entity& can = Named("Can");
    const engine::Bounds box = can.Get<engine::Collider>().WorldBounds();
    const Vec3 mouth{box.Center().x, box.max.y, box.Center().z};
    Entity& vase = Named("Vase");
    ASSERT_TRUE(player.PickUp(vase));
    // The result is not asked for here; the checks on the target tell where the vase got to.
    player.CarryTo(mouth);
    const Vec3 held = Hand().Target();
    // The vase is held right over the middle of the can and not behind it, so the player still
    // sees what is in the hand while it is refused.
    EXPECT_LT(glm::distance(Vec2(held.x, held.z), Vec2(mouth.x, mouth.z)), 0.01F) << "over the can, in view";
    EXPECT_GT(held.y, box.Center().y);
    EXPECT_FALSE(player.SetDown());
    ASSERT_TRUE(player.CarryTo({3, 0, 0}) && player.SetDown());
    EXPECT_TRUE(vase.IsActive());
    // The same can takes the trash afterwards, so it refused the vase for what it is and not for
    // where the can stands.
    EXPECT_TRUE(player.ThrowAway(Named("Trash"), can));
}

// The arrow over the can shows while trash is in the hand and goes when it is set down, though the
// trash was not thrown away.
TEST_F(Carry, TrashAwayFromACanIsSetDownLikeAnythingElse)
{
    const Entity& arrow = *Named("Can").Get<TrashCanUI>().arrow;
    ASSERT_TRUE(player.PickUp(Named("Trash")));
    EXPECT_TRUE(arrow.IsActive());
    ASSERT_TRUE(player.CarryTo({3, 0, 0}) && player.SetDown());
    EXPECT_TRUE(Named("Trash").IsActive());
    EXPECT_FALSE(arrow.IsActive());
}

TEST(ThrowingAway, APressOnACanOrOnItsArrowPutsTheCarriedTrashInAndNothingElse)
{
    const auto arrow = [] {
        // Looked up at the moment of the press, since each case below plays in a room of its own.
        return Named("Can").Get<TrashCanUI>().arrow->FindDescendant("IntoTheCan")->Get<engine::Rect>().ScreenCenter();
    };
    const auto can = [] { return SimulatedPointer::VisiblePoint(Named("Can")).value(); };
    // The type is written out for the first case because the two lambdas have different types and
    // only fit into one list as std::function.
    for (const auto& [pressed, on, what] :
         {std::tuple<std::function<Vec2()>, const char*, const char*>(arrow, "arrow", "Trash"),
          {can, "can", "Trash"},
          {can, "can", "Vase"}}) {
        // A new room for each case: trash that was thrown in is gone, and the can has been used.
        RoomPlay play;
        Entity& thing = Named(what);
        ASSERT_TRUE(play.player.PickUp(thing));
        play.host.Wait(1);
        play.player.pointer.MoveTo(pressed());
        play.player.pointer.ClickAt(pressed());
        play.host.Wait(1);
        const bool trash = what == std::string("Trash");
        // Trash disappears into the can and the vase does not. Either way the press ends the
        // carry, so the hand is empty afterwards.
        EXPECT_EQ(thing.IsActiveSelf(), !trash) << what << " pressed on the " << on;
        EXPECT_FALSE(RoomPlay::Hand().IsMoving()) << what << " pressed on the " << on;
    }
}

TEST_F(Carry, ABoxOpensOnceHandsOverItsItemsInOrderAndGoes)
{
    Entity& box = Named("Box");
    player.Click(box);
    player.Click(box);
    host.Wait(1);
    EXPECT_FALSE(Hand().IsBusy()) << "a double click only opens it";

    // The second click comes before the first book has been handed over. The hand already belongs
    // to the box, so the vase must not slip in.
    player.Click(box);
    player.Click(Named("Vase"));
    host.Wait(0.5F);
    ASSERT_EQ(Hand().Carried(), Named("Book0").Find<IMovable>()) << "nothing else gets into the hand first";

    host.QuitAndRestart();
    EXPECT_FALSE(Named("Book0").IsActive()) << "it had no place yet, so it is packed again";
    // The packed book comes out first again, so all three are taken here and stand at x 0, 2 and
    // 4.
    for (int book = 0; book < 3; ++book)
        ASSERT_TRUE(player.TakeFrom(Named("Box")) && player.CarryTo({book * 2, 0, 0}) && player.SetDown());
    EXPECT_TRUE(Named("Box").Get<BoxOnLevel>().boxIsFinished);
    // The box goes some time after its last item, so the test waits for it instead of looking at
    // once.
    EXPECT_TRUE(host.WaitUntil([] { return !Named("Box").IsActive(); }));

    // The finished box has to come back hidden from the save as well, with the last book still
    // where it was put.
    host.KillAndRestart();
    EXPECT_FALSE(Named("Box").IsActive());
    EXPECT_TRUE(Named("Box").Get<BoxOnLevel>().boxIsFinished);
    EXPECT_TRUE(IsAt(Named("Book2"), {4, 0, 0}));
}

// One gesture on an open box has to take the next item, carry it and set it down. The view must
// not move, and letting go must not count as a click that takes another.
TEST_F(Carry, ADragOnAnOpenBoxDrawsOutItsNextItemAndSetsItDownWhereItIsLetGo)
{
    Entity& box = Named("Box");
    player.Click(box);
    host.Wait(0.5F);
    const Vec3 view = engine::Camera::Main->entity().Position();
    const Vec2 from = *SimulatedPointer::VisiblePoint(box);
    const Vec2 end = support::SimulatedPlayer::DragPoint({3, 0, 0});
    player.pointer.Down(from);
    for (int frame = 1; frame <= 15; ++frame)
        player.pointer.MoveTo(glm::mix(from, end, float(frame) / 15));
    host.Wait(0.3F);
    player.pointer.Up();
    host.Wait(0.5F);
    EXPECT_EQ(engine::Camera::Main->entity().Position(), view) << "the drag was the view's";
    EXPECT_FALSE(Hand().IsBusy());
    EXPECT_TRUE(IsAt(Named("Book0"), {3, 0, 0}));
    EXPECT_FALSE(Named("Book1").IsActive()) << "the let-go was taken for a click on the box";
}

TEST_F(Carry, AnOpenBoxShowsTheNextItemInItWithItsTopOutUntilItIsEmpty)
{
    // Finds the box again on each call, so it can still be used after the restart further down.
    const auto looks = []() -> const std::vector<Ref<Entity>>& { return Named("Box").Get<BoxOnLevel>().looksInBox; };
    // Gives the places in the list of those looks that are active, so the checks see both how many
    // are shown and which one it is.
    const auto shown = [&looks] {
        std::vector<int> active;
        for (int index = 0; index < static_cast<int>(looks().size()); ++index)
            if (looks()[index]->IsActive())
                active.push_back(index);
        return active;
    };
    EXPECT_EQ(shown(), std::vector<int>{}) << "a closed box shows nothing of what it holds";
    player.Click(Named("Box"));
    host.Wait(0.5F);
    ASSERT_EQ(shown(), std::vector<int>{0});

    const engine::Bounds walls = Named("Box").Get<engine::Collider>().WorldBounds();
    engine::Bounds look;
    for (const engine::MeshRenderer* drawn : looks()[0]->FindAllInChildren<engine::MeshRenderer>()) {
        const engine::Bounds mesh = drawn->mesh->GetBounds();
        look.Enclose(drawn->entity().ToWorld(mesh.min));
        look.Enclose(drawn->entity().ToWorld(mesh.max));
    }
    EXPECT_GT(look.max.y, walls.max.y - 0.1F) << "its top is out of the box";
    EXPECT_GT(look.min.y, walls.min.y);
    // Both corners are put at half the height of the walls, so only their place along x and z
    // decides; the item is meant to stick out at the top.
    EXPECT_TRUE(walls.Contains(Vec3(look.min.x, walls.Center().y, look.min.z)) &&
                walls.Contains(Vec3(look.max.x, walls.Center().y, look.max.z)))
        << "it stands within the walls";

    ASSERT_TRUE(player.TakeFrom(Named("Box")) && player.CarryTo({0, 0, 0}) && player.SetDown());
    EXPECT_EQ(shown(), std::vector<int>{1});
    host.QuitAndRestart();
    EXPECT_EQ(shown(), std::vector<int>{1}) << "a reloaded box shows the same";
    // Goes on with the second and the third book, since the first already left the box before the
    // restart.
    for (int book = 1; book < 3; ++book)
        ASSERT_TRUE(player.TakeFrom(Named("Box")) && player.CarryTo({book * 2, 0, 0}) && player.SetDown());
    EXPECT_EQ(shown(), std::vector<int>{}) << "an empty box shows nothing";
}

TEST_F(Carry, ASaveDuringACarryLosesNothing)
{
    const Vec3 start = Named("Vase").Position();
    ASSERT_TRUE(player.PickUp(Named("Vase")) && player.CarryTo({3, 0, 0}));
    // Quits with the vase still in the hand. It has to come back where it stood before the carry,
    // not at the place it was carried over.
    host.QuitAndRestart();
    EXPECT_EQ(Named("Vase").Position(), start);

    Plant& plant = PlacePlant({3, 0, 0});
    // A copy of the text, because the plant itself is gone after the restart.
    const std::string skin = plant.GetGUID();
    ASSERT_TRUE(player.PickUp(plant.entity()));
    host.platform.OnCloseRequested.Raise();
    host.QuitAndRestart();
    EXPECT_TRUE(Plants().empty());
    // The plant is back on the panel exactly once: the request to close and the quit after it must
    // not both add it.
    EXPECT_EQ(host.Saved().PlantsOnButton_new, std::vector{skin});
}

TEST_F(Carry, EverySwitchHandleDoesWhatItsNameSays)
{
    Lamp& lamp = Named("Lamp").Get<Lamp>();
    const CarryGizmo& handles = *Hand().control;
    using Step = std::pair<bool, bool>;
    // Steps before the press so that the handles fit the lamp as it is, and after it so that the
    // lamp has changed when its two flags are read.
    const auto press = [&](const Ref<Entity>& handle) {
        host.Step();
        EXPECT_TRUE(handle->IsActive()) << handle->name;
        player.pointer.ClickAt(handle->Get<engine::Rect>().ScreenCenter());
        host.Step();
        return Step(lamp.isWorking, lamp.secondProjectorOn);
    };
    ASSERT_TRUE(player.PickUp(lamp.entity()));
    ASSERT_FALSE(lamp.isWorking);
    EXPECT_EQ(press(handles.toggleOn), Step(true, false));
    // Kept while the handle is shown, for the clicks further down on the place that it leaves
    // empty.
    const Vec2 nextLight = handles.toggleNext->Get<engine::Rect>().ScreenCenter();
    EXPECT_EQ(press(handles.toggleNext), Step(true, true));
    EXPECT_EQ(press(handles.toggleNext), Step(true, false)) << "Other light goes back to the first light too";
    EXPECT_EQ(press(handles.toggleNext), Step(true, true));
    EXPECT_EQ(press(handles.toggleOff), Step(false, false)) << "off at once, from the second light";
    EXPECT_FALSE(handles.toggleNext->IsActive()) << "an unlit lamp has no light to change";
    // Its place stays empty, and stays part of the handles: a click there, at once or a while later, leaves the lamp
    // in the hand.
    player.pointer.ClickAt(nextLight);
    EXPECT_TRUE(Hand().isMoving);
    host.Wait(2);
    player.pointer.ClickAt(nextLight);
    host.Step();
    EXPECT_TRUE(Hand().isMoving) << "a click where Other light was set the lamp down";
    EXPECT_EQ(Step(lamp.isWorking, lamp.secondProjectorOn), Step(false, false));
    EXPECT_EQ(press(handles.toggleOn), Step(true, false));
    EXPECT_EQ(press(handles.toggleOff), Step(false, false)) << "off at once, from the first light too";

    // A lamp with one light has no second one to go over to, and goes off at one press.
    lamp.environmentSunlights.pop_back();
    // From here on the lamp has a single light; the step inside the press lets the handles take
    // note of that first.
    EXPECT_EQ(press(handles.toggleOn), Step(true, false));
    EXPECT_FALSE(handles.toggleNext->IsActive());
    EXPECT_EQ(press(handles.toggleOff), Step(false, false));
    EXPECT_TRUE(Hand().isMoving);
}

TEST_F(Carry, ALampComesBackInEveryStepOfItsCycle)
{
    // Three steps from unlit: the first light, the second, then off. Every round goes on from what
    // the last restart loaded, so a state that was loaded wrongly also spoils the rounds after it.
    for (const auto& state : {std::pair(true, false), {true, true}, {false, false}}) {
        Switch("Lamp");
        host.KillAndRestart();
        const Lamp& lamp = Named("Lamp").Get<Lamp>();
        EXPECT_EQ(std::pair(lamp.isWorking, lamp.secondProjectorOn), state);
    }
}

/// A room of the game, with its menu and its windows.
struct CarryInARealRoom : testing::Test, RoomPlay {
    CarryInARealRoom() : RoomPlay(PointerDevice::Mouse, {.scene = "Level_1_New"}) {}
};

// Covers the carry first with the menu and then with the help, tries to turn and to send back the
// plant behind it, and closes the cover again. The handles have to return to exactly the same
// places.
TEST_F(CarryInARealRoom, UnderTheMenuOrAWindowTheHandlesHideAndTheCarryTakesNoInputThenAllComesBackAsItWas)
{
    const Plant& plant = TakePlant();
    // Puts the pointer in the corner, away from the handles and the plant, so neither is under it
    // when the places are noted.
    host.input.MoveMouse({5, 5});
    host.Wait(0.5F);
    const CarryGizmo& gizmo = *Hand().control;
    const std::vector<engine::Area> shown = HandlesOnScreen(gizmo);
    ASSERT_FALSE(shown.empty());
    const Vec2 move = gizmo.move->Get<engine::Rect>().ScreenCenter();
    const float yaw = plant.entity().Euler().y;
    // The same key opens the menu in the first round and closes the cover in both.
    const auto escape = [this] { host.input.Press(engine::Key::Escape); };
    const std::pair<const char*, std::function<void()>> covers[]{
        {"the menu", escape},
        {"the help", [this] { ASSERT_TRUE(player.Click(Named("HelpButton"))); }},
    };
    for (const auto& [name, open] : covers) {
        SCOPED_TRACE(name);
        open();
        host.Wait(1);
        EXPECT_FALSE(gizmo.entity().IsActive());
        EXPECT_EQ(gizmo.HandleAt(move), MoveState::None);
        // Neither the wheel nor the secondary button reaches what is carried behind it.
        host.input.Wheel(1);
        // In the open room this press would send the plant back to the panel; behind a cover the
        // plant has to stay in the hand.
        player.pointer.PressSecondary();
        host.Step();
        ASSERT_TRUE(Hand().isMoving);
        EXPECT_FLOAT_EQ(plant.entity().Euler().y, yaw);

        escape();
        // Opening the help moved the pointer to its button, so it is put back to where it was when
        // the places were noted.
        host.input.MoveMouse({5, 5});
        host.Wait(1);
        EXPECT_TRUE(gizmo.entity().IsActive());
        EXPECT_EQ(HandlesOnScreen(gizmo), shown);
        EXPECT_EQ(gizmo.HandleAt(move), MoveState::Move);
    }
}

TEST(Cursor, OffersWhatWasJustSetDownUnderIt)
{
    RoomPlay play(PointerDevice::Mouse, {.scene = "Level_1_New"});
    const Entity& dish = Named("DirtyDish");
    ASSERT_TRUE(play.player.PickUp(dish));
    play.host.Wait(1);
    // Sets the dish down through the hand itself, with no press and no move of the pointer. The
    // cursor still has to change to the one for a thing that can be taken.
    ASSERT_TRUE(RoomPlay::Hand().TryStopMoving());
    play.host.Wait(1);
    EXPECT_EQ(play.host.platform.cursors.back(), "art/cursors/select.svg");
}

TEST(CreativeCarry, TheSecondaryPressDeletesAllButLampsAndASaveKeepsWhatIsCarried)
{
    const std::string scene = "Level_1_CreativeMode";
    PlayerProgress progress = support::QuietProgress();
    // The save holds three items, at x -3, 0 and 3, with both devices marked as not working.
    progress.CreativeModeProgresses[scene].movableItems = {
        {.worldPositionX = -3, .ItemGUID = "Vase"},
        {.worldPositionX = 0, .isWorkingItem = true, .isWorking = false, .ItemGUID = "Lamp"},
        {.worldPositionX = 3, .isWorkingItem = true, .isWorking = false, .ItemGUID = "Humidifier"}};
    RoomPlay play(PointerDevice::Mouse, {.scene = scene, .progress = progress, .room = support::BuildPlayRoom});
    // Reads the save anew on every call and gives back a copy, so each check sees what was written
    // last.
    const auto saved = [&] { return *play.host.Saved().CreativeModeProgresses.Find(scene); };
    EXPECT_FALSE(Named("Humidifier").Get<Humidifyer>().isWorking) << "switched off, not deleted";

    ASSERT_TRUE(play.player.PickUp(Named("Lamp")) && play.player.CarryTo({5, 0, -5}));
    play.player.pointer.PressSecondary();
    EXPECT_TRUE(play.Hand().isMoving);
    // For a lamp the secondary press is the switch, so it lights up and stays in the hand, where
    // other things would be deleted.
    EXPECT_TRUE(Named("Lamp").Get<Lamp>().isWorking);
    play.host.platform.OnCloseRequested.Raise();
    // The item at x 0 is the lamp. The save was written while it was carried at x 5, and it keeps
    // the place where the lamp last stood.
    EXPECT_EQ(saved().movableItems.at(2).worldPositionX, 0);
    ASSERT_TRUE(play.player.SetDown());

    ASSERT_TRUE(play.player.PickUp(play.PlacePlant({-3, 0, -5}).entity()) && play.player.CarryTo({8, 0, 3}));
    play.host.platform.OnCloseRequested.Raise();
    // The same for a plant: it was carried to x 8, but the save has it at x -3, where it was
    // planted.
    EXPECT_NEAR(saved().infoForPlants.at(0).worldPositionX, -3, 0.1);
    play.player.pointer.PressSecondary();
    // That the humidifier can be picked up shows that the press before it emptied the hand.
    ASSERT_TRUE(play.player.PickUp(Named("Humidifier")));
    play.player.pointer.PressSecondary();
    ASSERT_TRUE(play.player.PickUp(Named("Vase")) && play.player.PutAway());
    EXPECT_TRUE(saved().infoForPlants.empty());
    // Of the three items, the humidifier and the vase were deleted, so only the lamp is left.
    EXPECT_EQ(saved().movableItems.size(), 1U);
}

} // namespace

} // namespace game
