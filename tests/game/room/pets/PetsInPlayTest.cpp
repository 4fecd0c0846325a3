#include "engine/model/Models.h"
#include "engine/render/Camera.h"
#include "game/foundation/input/CursorManager.h"
#include "game/foundation/input/InputManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/pets/AnimalAIClick.h"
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

const Vec3 kBowlPlace(-4, 0, 0);

void BuildRoom(Entity& root)
{
    Entity& eye = root.AddChild("camera");
    eye.SetEuler({40, 0, 0});
    eye.SetPosition(-eye.Forward() * 60.0F);
    eye.Add<engine::Camera>();
    root.Add<InputManager>();
    root.Add<CursorManager>();
    BuildSound(root);
    Entity& map = AddRoomFrame(root).map;
    AddSurface(map, {{-12, -1, -12}, {12, 0, 12}});
    AddBoundary(map, {{-12, 0, -12}, {12, 11, 12}});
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
    host.input.SteerPointer(back + Vec2(5));
    host.input.Press(Key::PadSouth);
    EXPECT_EQ(host.sounds.Count("catMeow"), 3);
}

TEST_F(PetsInPlayTest, TheCatFollowsItsCarriedBowlAndTheCarryIsHeard)
{
    host.Wait(1);
    cat.Get<AnimalBrain>().Enter(46);
    host.Wait(3);
    host.input.Click(OnScreen(kBowlPlace + engine::kUp * 0.2F));
    ASSERT_TRUE(MovementSystem::Instance->IsMoving());
    EXPECT_EQ(host.sounds.Count("objectRemoved"), 1);

    MovementSystem::Instance->FollowPointer();
    host.input.MoveMouse(OnScreen({0, 2, 5}));
    host.Wait(0.5F);
    host.input.Press(Key::MouseLeft);
    EXPECT_EQ(host.sounds.Count("canNotPlaceObject"), 1);
    EXPECT_EQ(host.sounds.Count("objectPlaced"), 0);

    const Vec3 corner(7, 0, -3);
    MovementSystem::Instance->FollowPointer();
    host.input.MoveMouse(OnScreen(corner));
    host.Wait(10);
    EXPECT_LT(glm::distance(cat.Position(), corner), 2.5F);
    host.input.Press(Key::MouseLeft);
    EXPECT_EQ(host.sounds.Count("objectPlaced"), 1);
    EXPECT_FALSE(cat.Get<AnimalAIClick>().ItemIsMoving);
}

} // namespace
} // namespace game
