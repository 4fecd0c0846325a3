/*
 * Checks the decorations of a room by running each component on one entity named Bush in a bare
 * test host. A test adds the component, lets simulated time pass, presses keys or calls the
 * component directly, and then reads the entity's pose, name or children, or a picture written to
 * a temporary folder. The fixture is built anew for each test, so renaming or moving the Bush in
 * one does not reach the next.
 */
#include "engine/files/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/room/decoration/CheckLandscaping.h"
#include "game/room/decoration/FanBody.h"
#include "game/room/decoration/MaterialToPng.h"
#include "game/room/decoration/PlantsPopUp.h"
#include "game/room/decoration/SoftBone.h"
#include "game/scenes/things/Fixtures.h"
#include "support/TemporaryFolder.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace game {

namespace {

class DecorationTest : public testing::Test {
protected:
    support::TestHost host;
    Entity& thing = host.Root().AddChild("Bush");
};

TEST_F(DecorationTest, ASoftBoneLeansNoFurtherThanItsLimitAndComesToRestUpright)
{
    Entity& bone = thing.AddChild("Bone");
    bone.Add<SoftBone>();
    host.Step();
    thing.SetPosition({100, 0, 0});
    host.Step();
    // Up().x / Up().y is the tangent of the lean. The parent jumps to positive x and the tip lags
    // behind it, so the ratio is negative, and even a jump of 100 units leaves it at -0.5.
    EXPECT_NEAR(bone.Up().x / bone.Up().y, -0.5, 1e-3);
    host.Wait(3);
    EXPECT_NEAR(bone.Up().y, 1, 1e-4);
}

TEST_F(DecorationTest, AFanSwingsBetweenItsTwoAngles)
{
    auto& fan = thing.Add<FanBody>();
    fan.from = {0, 20, 0};
    fan.to = {0, 80, 0};
    host.Wait(fan.time);
    EXPECT_NEAR(thing.Euler().y, 80, 0.1);
    host.Wait(fan.time);
    EXPECT_NEAR(thing.Euler().y, 20, 0.1);
}

TEST_F(DecorationTest, PlantsPopUpOneByOneOnlyAfterTheyWereHidden)
{
    host.Root().AddChild("Sound").Add<SoundManager>();
    thing.Add<PlantsPopUp>();
    const Entity& first = thing.AddChild("First");
    const Entity& second = thing.AddChild("Second");
    for (const engine::Key key : {engine::Key::L, engine::Key::P, engine::Key::O, engine::Key::P})
        host.input.Press(key);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    host.Wait(1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(first.Position(), Vec3(0));
}

TEST_F(DecorationTest, LandscapingChecksMarkAndUnmarkTheName)
{
    const auto& check = thing.Add<CheckLandscaping>();
    thing.SetLocalScale(2);
    check.CheckScale();
    EXPECT_EQ(thing.name, "Bush_wrongScale");
    // No surface has been added yet, so this cast finds nothing in the way and the mark left by
    // the scale check comes off again.
    check.CheckCast();
    EXPECT_EQ(thing.name, "Bush");
    AddSurface(host.Root(), engine::Bounds::Around({0, -4, 0}, Vec3(2)));
    check.CheckCast();
    EXPECT_EQ(thing.name, "Bush_obstructed");
    check.CheckLand();
    EXPECT_NEAR(thing.Position().y, -2, 0.02);
}

TEST_F(DecorationTest, FiveMaterialsFillFiveOfNineSquares)
{
    const support::TemporaryFolder folder;
    for (int i = 0; i < 5; ++i)
        thing.Add<engine::MeshRenderer>(nullptr, engine::Material{.tint = engine::Color::Hex(0xff0000)});
    auto& tool = thing.Add<MaterialToPng>();
    tool.targetRenderer = thing;
    tool.GenerateColorTexture(folder.Path());
    const engine::Image image =
        engine::DecodeImage(engine::FileSystem().Read(folder.Path() + "/Materials/Plants/Pallets/Bush.png")).value();
    ASSERT_EQ(image.width, 96);
    // The picture is 3 by 3 squares of 32 pixels, four bytes a pixel, and these indices pick the
    // red byte. Column 40, row 40 lies in the middle square, the fifth and last one filled; column
    // 70 is in the square to its right, the sixth, which stays empty.
    EXPECT_EQ(image.pixels[(40 * 96 + 40) * 4], 255);
    EXPECT_EQ(image.pixels[(40 * 96 + 70) * 4], 0);
}

} // namespace

} // namespace game
