#include "engine/input/SceneHits.h"
#include "engine/model/Models.h"
#include "engine/render/Camera.h"
#include "game/foundation/input/CursorManager.h"
#include "game/foundation/input/InputManager.h"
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

void BuildRoom(Entity& root)
{
    Entity& eye = root.AddChild("camera");
    eye.SetEuler({40, 0, 0});
    eye.SetPosition(-eye.Forward() * 40.0F);
    eye.Add<engine::Camera>();
    root.Add<InputManager>();
    root.Add<CursorManager>();
    BuildSound(root);
    Entity& map = AddRoomFrame(root).map;
    AddSurface(map, {{-12, -1, -12}, {12, 0, 12}});
    AddBoundary(map, {{-12, 0, -12}, {12, 11, 12}});
    // The thin pole of an arc lamp stands before a vase, and its box round the vase's top.
    AddItem(map, {"lamp", engine::Models::Get("floor_lamp_arc"), {0, 0, 0}});
    AddItem(map, {"vase", engine::Models::Get("vase"), {0, 0, 1.2F}});
    // A dog stands before the bed, its box round the bed's middle.
    AddItem(map, {"bed", engine::Models::Get("pet_bed"), {6, 0, 1.6F}}, ItemKind::Plain, MovingItemType::Bed);
    AddPet(map, {"dog", engine::Models::Get("dog"), {6, 0, 0.4F}});
}

struct PointerPickTest : testing::Test {
    support::GameHost host{{.scene = "Level_1_New", .room = BuildRoom}};

    PointerPickTest()
    {
        // The dog stands still where it was put.
        Entity& dog = *host.Root().FindDescendant("dog");
        dog.Get<AnimalBrain>().SetEnabled(false);
        dog.Get<AnimalAIControl>().SetEnabled(false);
        dog.SetPosition(dog.Parent()->ToWorld({6, 0, 0.4F}));
        host.Step();
    }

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

} // namespace
} // namespace game
