/*
 * Plays pets in small hand-built rooms inside a GameHost: input goes in as clicks, taps, pad
 * presses and mouse moves at screen points, and the outcome is read from sound counts, positions
 * and flags. BuildFloor lays the camera, input managers, sound, floor and bounds, the two room
 * builders add things to it, and each fixture hands one builder to its host. Targets are room
 * points projected through the main camera. A carry runs in a fixed order: click the item, follow
 * the pointer, move the mouse, wait for the pet, then press to set down.
 */
#include "engine/input/SceneHits.h"
#include "engine/model/Models.h"
#include "engine/render/Camera.h"
#include "game/foundation/input/CursorManager.h"
#include "game/foundation/input/InputManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/pets/AnimalAIClick.h"
#include "game/room/pets/AnimalAIControl.h"
#include "game/room/pets/AnimalBrain.h"
#include "game/scenes/BuildSound.h"
#include "game/scenes/things/Fixtures.h"
#include "game/scenes/things/Items.h"
#include "game/scenes/things/Pets.h"
#include "game/scenes/things/RoomFrame.h"
#include "support/GameHost.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Key;

// Shared by the room builder and the click that picks the bowl up, so that moving the bowl moves
// the click with it.
const Vec3 kBowlPlace(-4, 0, 0);

/// A floor seen from the front and above, from that far away; returns where the things go.
Entity& BuildFloor(Entity& root, float distance)
{
    Entity& eye = root.AddChild("camera");
    eye.SetEuler({40, 0, 0});
    // Backing off along its own forward direction keeps the origin in the middle of the view at
    // any distance. The tilt has to be set first, as Forward follows from it: at 40 degrees and
    // distance 60 the eye is about 38.6 up and 46 back.
    eye.SetPosition(-eye.Forward() * distance);
    eye.Add<engine::Camera>();
    root.Add<InputManager>();
    root.Add<CursorManager>();
    BuildSound(root);
    Entity& map = AddRoomFrame(root).map;
    // The slab's top lies at height 0, so things placed with y at 0 stand on it.
    AddSurface(map, {{-12, -1, -12}, {12, 0, 12}});
    AddBoundary(map, {{-12, 0, -12}, {12, 11, 12}});
    return map;
}

void BuildRoom(Entity& root)
{
    Entity& map = BuildFloor(root, 60);
    // Its top is at height 2 around x 0, z 5, which is the point where the bowl test tries a
    // set-down that must be refused.
    AddBlock(map.AddChild("crate"), {{-1, 0, 4}, {1, 2, 6}});
    AddItem(map, {"bowl", engine::Models::Get("pet_bowl"), kBowlPlace}, ItemKind::Plain, MovingItemType::CatBowl);
    AddPet(map, {"cat", engine::Models::Get("cat"), {-8, 0, 0}});
}

Vec2 OnScreen(Vec3 point)
{
    return engine::Camera::Main->WorldToScreen(point);
}

struct PetsInPlayTest : testing::Test {
    support::GameHost host{{.scene = "Level_1_New", .room = BuildRoom}};
    Entity& cat = *host.Root().FindDescendant("cat");
};

TEST_F(PetsInPlayTest, MouseFingerAndGamepadAllStrokeTheCat)
{
    const Vec2 back = OnScreen(cat.Position() + engine::kUp);
    host.input.Click(back);
    host.input.Tap(back);
    // The pad's pointer goes a few pixels off the spot the others used, still on the cat. Three
    // meows in total mean that each device stroked it once.
    host.input.SteerPointer(back + Vec2(5));
    host.input.Press(Key::PadSouth);
    EXPECT_EQ(host.sounds.Count("catMeow"), 3);
}

TEST_F(PetsInPlayTest, TheCatFollowsItsCarriedBowlAndTheCarryIsHeard)
{
    host.Wait(1);
    // The state in which a cat goes along with its bowl; the carry below relies on it to draw the
    // cat across the room.
    cat.Get<AnimalBrain>().Enter(46);
    host.Wait(3);
    host.input.Click(OnScreen(kBowlPlace + engine::kUp * 0.2F));
    ASSERT_TRUE(MovementSystem::Instance->IsMoving());
    EXPECT_EQ(host.sounds.Count("objectRemoved"), 1);

    MovementSystem::Instance->FollowPointer();
    // Over the crate the press is refused, with its own sound and no placing sound. The bowl stays
    // in the hand, so the next steps carry it on without another pick-up click.
    host.input.MoveMouse(OnScreen({0, 2, 5}));
    host.Wait(0.5F);
    host.input.Press(Key::MouseLeft);
    EXPECT_EQ(host.sounds.Count("canNotPlaceObject"), 1);
    EXPECT_EQ(host.sounds.Count("objectPlaced"), 0);

    const Vec3 corner(7, 0, -3);
    MovementSystem::Instance->FollowPointer();
    host.input.MoveMouse(OnScreen(corner));
    host.Wait(10);
    // The corner is about 11.4 from the bowl's first place (11 along x, 3 along z), so a cat
    // within 2.5 of it has walked after the bowl. The slack leaves it room to stop short.
    EXPECT_LT(glm::distance(cat.Position(), corner), 2.5F);
    host.input.Press(Key::MouseLeft);
    EXPECT_EQ(host.sounds.Count("objectPlaced"), 1);
    EXPECT_FALSE(cat.Get<AnimalAIClick>().ItemIsMoving);
}

void BuildPickRoom(Entity& root)
{
    Entity& map = BuildFloor(root, 40);
    // The thin pole of an arc lamp stands before a vase, and its box round the vase's top.
    AddItem(map, {"lamp", engine::Models::Get("floor_lamp_arc"), {0, 0, 0}});
    AddItem(map, {"vase", engine::Models::Get("vase"), {0, 0, 1.2F}});
    // A dog stands before the bed, its box round the bed's middle.
    AddItem(map, {"bed", engine::Models::Get("pet_bed"), {6, 0, 1.6F}}, ItemKind::Plain, MovingItemType::Bed);
    AddPet(map, {"dog", engine::Models::Get("dog"), {6, 0, 0.4F}});
}

struct PointerPickTest : testing::Test {
    support::GameHost host{{.scene = "Level_1_New", .room = BuildPickRoom}};

    // Both parts that drive the dog go off before it is put back, or it could wander from the spot
    // the pick points are measured against. A frame then runs before any test picks.
    PointerPickTest()
    {
        // The dog stands still where it was put.
        Entity& dog = *host.Root().FindDescendant("dog");
        dog.Get<AnimalBrain>().SetEnabled(false);
        dog.Get<AnimalAIControl>().SetEnabled(false);
        dog.SetPosition(dog.Parent()->ToWorld({6, 0, 0.4F}));
        host.Step();
    }

    // Names the direct child of the map that a press at this point would take. The point is in the
    // map's own coordinates. The result is empty if nothing is hit, or if the climb leaves the
    // tree without meeting the map.
    std::string TakenAt(Vec3 localPoint) const
    {
        const Entity& map = *host.Root().FindDescendant("dog")->Parent();
        const Entity* hit =
            engine::SceneHits::Get().HitAt(engine::Camera::Main->WorldToScreen(map.ToWorld(localPoint)));
        // A part that only takes clicks, such as what reaches out of a lamp, stands for the thing it belongs to.
        while (hit && hit->Parent() != &map)
            hit = hit->Parent();
        return hit ? hit->name : "";
    }
};

TEST_F(PointerPickTest, APressTakesWhatIsDrawnUnderThePointer)
{
    struct Case {
        Vec3 point;
        const char* taken;
        const char* what;
    };
    // The points follow the layout in BuildPickRoom: the vase is tried 0.2 to either side of the
    // pole at x 0, and the bed at x 4.9, which is 1.1 left of its middle at 6.
    const std::array cases{
        Case{{-0.2F, 0.35F, 1.2F}, "vase", "the vase just left of the pole, within the lamp's box"},
        Case{{0.2F, 0.35F, 1.2F}, "vase", "the vase just right of the pole"},
        Case{{0, 3, 0.35F}, "lamp", "the pole itself"},
        Case{{0, 4.6F, -1.7F}, "lamp", "the lamp's shade"},
        Case{{6, 1.8F, 0.4F}, "dog", "the dog's back, before the bed"},
        Case{{6, 1.2F, 0.4F}, "dog", "the dog's middle"},
        Case{{4.9F, 0.25F, 1.6F}, "bed", "the bed's rim, clear of the dog"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakenAt(c.point), c.taken) << c.what;
}

TEST_F(PointerPickTest, TheDogThatFollowsItsCarriedBedLeavesItRoomToBeSetDown)
{
    Entity& dog = *host.Root().FindDescendant("dog");
    // The fixture switched these off, so they must run again before the dog is given the state
    // that ties it to its bed.
    dog.Get<AnimalAIControl>().SetEnabled(true);
    dog.Get<AnimalBrain>().SetEnabled(true);
    dog.Get<AnimalBrain>().Enter(41);
    host.Wait(1);
    const Entity& map = *dog.Parent();
    host.input.Click(OnScreen(map.ToWorld({4.9F, 0.25F, 1.6F})));
    ASSERT_TRUE(MovementSystem::Instance->IsMoving());

    // Carried off across the room, the dog walks after it and stops short of it.
    const Vec3 corner = map.ToWorld({-7, 0, -6});
    MovementSystem::Instance->FollowPointer();
    host.input.MoveMouse(OnScreen(corner));
    host.Wait(8);
    EXPECT_LT(glm::distance(dog.Position(), corner), 5.0F);
    // Then taken over the dog where it stands: it steps back out of the way.
    host.input.MoveMouse(OnScreen(dog.Position()));
    host.Wait(4);
    host.input.Press(Key::MouseLeft);
    // The counts cover the whole test, so no refusal and one placing mean that the very first
    // press was accepted.
    EXPECT_EQ(host.sounds.Count("canNotPlaceObject"), 0);
    EXPECT_EQ(host.sounds.Count("objectPlaced"), 1);
}

} // namespace
} // namespace game
