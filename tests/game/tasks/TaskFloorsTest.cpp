/*
 * Plays story rooms with two floors to check that a plant set down in a task's zone stays counted
 * while the other floor is shown and something else is set down there. A test takes a plant, asks
 * SpotIn for a spot in the zone, sets the plant down and reads Count, then turns to the other
 * floor with ShowFloor and reads Count again. Spots are looked for with the thing already in hand,
 * because they depend on what the player carries.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Layers.h"
#include "game/room/RoomFixture.h"
#include "game/room/floors/Floors.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/tasks/TaskScript.h"

#include <gmock/gmock.h>

namespace game {

namespace {

/// A zone may begin at the very top of the floor it lies on.
constexpr float kBelowZone = 0.5F;

/// A story room with two floors, played with the mouse.
struct TwoFloors : RoomPlay {
    explicit TwoFloors(const std::string& scene) : RoomPlay(engine::PointerDevice::Mouse, {.scene = scene})
    {
        host.SettleAtTheFirstWindowSize();
    }

    // The scene must hold a TaskScript, and the room must still be open, as the current scene is
    // searched anew on each call.
    static TaskScript& Script() { return *engine::Scene::Get().Root().FindInChildren<TaskScript>(); }

    /// The count that the to-do list shows for the task, measured as the list measures it.
    static int Count(const std::string& task)
    {
        TaskScript& script = Script();
        // The task must be in the script's table, since the row found is used straight away.
        const auto row = std::ranges::find(script.Table().tasks, task, &TaskDefinition::name);
        // A new check for each reading, so that a count cannot lean on what an earlier check
        // remembered.
        TaskCheck check(*row, script.Roles());
        return check.Run(script.Roles()).value_or(TaskProgress{}).count;
    }

    static engine::Bounds Zone(const std::string& zone)
    {
        return Script().Roles().One(zone).Get<engine::Collider>().WorldBounds();
    }

    /// A place on a surface within the zone, looked for from the zone's top down, where the carried thing may stand.
    std::optional<Vec3> SpotIn(const std::string& zone) const
    {
        // Probes start 0.5 inside the zone's edge and go on by 0.5: a zone 2 wide is tried at 0.5,
        // 1 and 1.5, one only 0.5 wide not at all. Each ray runs the zone's height and kBelowZone
        // more, to meet a surface just under the zone.
        const engine::Bounds box = Zone(zone);
        for (float x = box.min.x + 0.5F; x < box.max.x; x += 0.5F)
            for (float z = box.min.z + 0.5F; z < box.max.z; z += 0.5F)
                if (const auto ground = engine::Physics::Get().Raycast(
                        {{x, box.max.y, z}, -engine::kUp}, box.max.y - box.min.y + kBelowZone, Layers::kSurface);
                    ground && player.Fits(ground->point))
                    return ground->point;
        return std::nullopt;
    }

    /// A place on the floor near the point where the carried thing may stand.
    std::optional<Vec3> SpotNear(Vec3 point) const
    {
        // Nearest spots first, starting 2 away to keep off the point itself, which may be taken by
        // a box.
        for (float reach = 2; reach < 8; reach += 1)
            for (const Vec3& way : {engine::kRight, -engine::kRight, engine::kForward, -engine::kForward})
                if (const Vec3 spot = Ground(point + way * reach); player.Fits(spot))
                    return spot;
        return std::nullopt;
    }

    // The assertion at the end leaves only this helper: when it fails, the test is marked as
    // failed but the caller carries on.
    void ShowFloor(bool second)
    {
        if (second)
            SwitchFloorButton::Instance->SwitchFloorUP();
        else
            SwitchFloorButton::Instance->SwitchFloorDown();
        host.Wait(1.5F);
        ASSERT_EQ(SwitchFloorButton::Instance->ShowsSecondFloor(), second);
    }
};

// Relies on the room opening with the sill's floor shown, as no floor is chosen before the plant
// is set down.
TEST(TaskFloors, APlantOnTheSillUpstairsCountsWhileTheKitchenIsShownAndSomethingIsSetDownThere)
{
    TwoFloors room("Level_2_New");
    const std::string sill = "Task_3_PlantsOnWindowsill";
    ASSERT_EQ(room.Count(sill), 0);
    room.TakePlant(Assets::PlantOf(PlantName::Aglaonema));
    const std::optional<Vec3> onSill = room.SpotIn("windowsillZone");
    ASSERT_TRUE(onSill && room.player.CarryTo(*onSill) && room.player.SetDown());
    ASSERT_EQ(room.Count(sill), 1);

    room.ShowFloor(false);
    EXPECT_EQ(room.Count(sill), 1) << "hidden upstairs, the plant still stands on the sill";
    const Entity& box = room.Script().Roles().One("noodleBox");
    ASSERT_TRUE(room.player.TakeFrom(box));
    const std::optional<Vec3> free = room.SpotNear(box.Position());
    ASSERT_TRUE(free && room.player.CarryTo(*free) && room.player.SetDown());
    EXPECT_EQ(room.Count(sill), 1) << "a drop downstairs leaves the sill upstairs as it is";

    room.ShowFloor(true);
    EXPECT_EQ(room.Count(sill), 1);
}

struct PlantTask {
    std::string scene;
    std::string task;
    std::string zone;
};

TEST(TaskFloors, APlantInATaskZoneCountsWhileTheOtherFloorIsShownAndPlayed)
{
    for (const PlantTask& row : std::vector<PlantTask>{{"Level_5_New", "Task_5_PlantsInHall", "hallZone"},
                                                       {"Level_9_New", "Task_5_PlantsInTerrarium", "terrariumZone"},
                                                       {"Level_DLC_Korvesa", "Task_14_Cactus", "laptopZone"}}) {
        SCOPED_TRACE(row.scene + " " + row.task);
        TwoFloors room(row.scene);
        // The floor comes from the zone's height, so a row may name a zone on either floor.
        const bool upstairs = IsOnSecondFloor(room.Zone(row.zone).Center());
        room.ShowFloor(upstairs);
        room.TakePlant(Assets::PlantOf(PlantName::Cactus));
        const std::optional<Vec3> inZone = room.SpotIn(row.zone);
        ASSERT_TRUE(inZone);
        ASSERT_TRUE(room.player.CarryTo(*inZone) && room.player.SetDown());
        ASSERT_EQ(room.Count(row.task), 1);

        room.ShowFloor(!upstairs);
        EXPECT_EQ(room.Count(row.task), 1) << "on the floor that is not shown";
        room.TakePlant(Assets::PlantOf(PlantName::Pilea));
        // The second plant goes near the middle of the floor now shown: height 0 when the zone is
        // upstairs, 12 when it is downstairs.
        const std::optional<Vec3> elsewhere = room.SpotNear(Ground({0, upstairs ? 0.0F : 12.0F, 0}));
        ASSERT_TRUE(elsewhere && room.player.CarryTo(*elsewhere) && room.player.SetDown());
        EXPECT_EQ(room.Count(row.task), 1) << "after a drop on the floor that is shown";
    }
}

} // namespace

} // namespace game
