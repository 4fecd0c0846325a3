/*
 * Checks the room grid twice: first the plain footprint arithmetic, then one plant's whole trip
 * through a running scene, driven by mouse input alone. The second test is a single chain in which
 * each step starts from the state the last one left, so the order matters: pick up, turn, three
 * refusals, a valid hover, then the drop.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/foundation/assets/Assets.h"
#include "game/room/grid/GridManager.h"
#include "game/room/grid/GridPlacementManager.h"
#include "game/room/grid/NeedsVisualUI.h"
#include "game/room/grid/PlacedObject.h"
#include "game/room/grid/PlacementGhost.h"
#include "game/room/grid/SingleScoreUI.h"
#include "game/room/grid/ZoneColorController.h"
#include "game/room/grid/ZonesBacklighting.h"
#include "game/scenes/GridScene.h"
#include "support/GameHost.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using engine::Int2;

TEST(GridDirection, ATurnedFootprintCoversTheSameCornerAndShiftsItsPivot)
{
    // Two by three becomes three by two: x now runs 0 to 2 and y 0 to 1, still from the given
    // corner.
    EXPECT_EQ(GetGridPositionList({2, 3}, {0, 0}, Dir::Left),
              (std::vector<Int2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    // A quarter turn about the corner swings the side of 2 below y = 0; shifting the pivot by (0,
    // 2) brings it back over the same cells.
    EXPECT_EQ(GetRotationOffset(Dir::Left, {2, 3}), Int2(0, 2));
    EXPECT_EQ(GetPreviousDir(Dir::Down), Dir::Right);
}

TEST(GridMode, APlantIsPickedUpTurnedRefusedAndPlacedWithTheMouse)
{
    support::GameHost host({.scene = "Level_0_New", .room = BuildGridScene});
    GridPlacementManager& manager = *GridPlacementManager::Instance;
    const auto pointAt = [&host](Vec3 point) {
        host.input.MoveMouse(engine::Camera::Main->WorldToScreen(point));
        host.Wait(0.6F);
    };
    const auto click = [&host] { host.input.Press(engine::Key::MouseLeft); };
    const auto isTinted = [&manager] {
        return manager.placementGhost->entity().FindInChildren<engine::MeshRenderer>()->overrideMaterial.has_value();
    };
    // The zones and dial entries expected below hold only for these needs, so other plant data
    // stops the test here.
    const ObjectSO& cactus = Assets::PlantOf(PlantName::Cactus);
    ASSERT_EQ(std::pair(cactus.sunlight, cactus.humidity), std::pair(Sunlight::High, Humidity::Low));

    pointAt({0, 0.5F, 0});
    click();
    ASSERT_EQ(manager.InHand().value().objectSO, &cactus);
    EXPECT_TRUE(GridManager::Instance->GetGridObject({-1, -1})->CanBuild());
    const auto& zones = manager.zonesBacklighting->ColorControllers;
    EXPECT_TRUE(zones[0]->GreenZone->IsActive() && zones[1]->YellowZone->IsActive() && zones[2]->BlueZone->IsActive());
    host.input.Wheel(1);
    EXPECT_EQ(manager.InHand()->dir, Dir::Left);

    auto& dial = *host.Root().FindInChildren<NeedsVisualUI>();
    EXPECT_TRUE(dial.sunlightVisualArray[2]->IsActive() && !dial.sunlightVisualArray[0]->IsActive());
    // The pointer's angle is read only after the loop, whose three waits of 0.6 seconds come
    // first.
    dial.RefreshNeeds(Sunlight::Middle, Humidity::Low);

    // On another plant, over the edge, and on the floor under the bench.
    for (const Vec3& blocked : {Vec3(3.2F, 0, -3.8F), Vec3(6.8F, 0, -1), Vec3(2.2F, 0, 3.3F)}) {
        pointAt(blocked);
        EXPECT_TRUE(isTinted());
        click();
        ASSERT_TRUE(manager.InHand());
    }
    // Exactly one message for each blocked click.
    EXPECT_THAT(host.log.infos, testing::Contains("Can't place here").Times(3));
    // DeltaAngle makes 359.95 degrees count as close to 0.
    EXPECT_NEAR(engine::DeltaAngle(0, dial.sunlightPointer->LocalEuler().z), 0, 0.1);

    pointAt({2.2F, 2.8F, 4.2F});
    EXPECT_FALSE(isTinted());
    EXPECT_FLOAT_EQ(manager.GetMouseWorldSnappedPosition().y, 2.8F);

    pointAt({-3.8F, 0, 3.2F});
    // Taken before the click, so the last line can see that the label has gone.
    const Ref<SingleScoreUI> label = host.Root().FindInChildren<SingleScoreUI>();
    EXPECT_EQ(label->scoreText->text, "+" + std::to_string(2 * cactus.score));
    click();
    const PlacedObject& placed = *GridManager::Instance->GetGridObject({-8, 6})->GetPlacedObject();
    EXPECT_EQ(placed.GetScore(), 2 * cactus.score);
    // This yaw comes from the single wheel step to Left.
    EXPECT_NEAR(placed.entity().Euler().y, 90, 0.01);
    EXPECT_FALSE(manager.InHand() || zones[0]->GreenZone->IsActive());
    host.Wait(5);
    EXPECT_FALSE(label || manager.IsBuilding());
}

} // namespace

} // namespace game
