#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/room/RoomFixture.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/tasks/TaskScript.h"

#include <gmock/gmock.h>

namespace game {

namespace {

/// Level 2 as the player finds it: the room opens upstairs, where every task zone lies.
struct LevelTwoTasks : testing::Test, RoomPlay {
    LevelTwoTasks() : RoomPlay(engine::PointerDevice::Mouse, {.scene = "Level_2_New"})
    {
        engine::Screen::Get().Resize({1366, 768});
        host.Wait(1);
    }

    static TaskScript& Script() { return *engine::Scene::Get().Root().FindInChildren<TaskScript>(); }

    /// The count that the to-do list shows for the task, measured as the list measures it.
    static int Count(const std::string& task)
    {
        TaskScript& script = Script();
        const auto row = std::ranges::find(script.Table().tasks, task, &TaskDefinition::name);
        TaskCheck check(*row, script.Roles());
        return check.Run(script.Roles()).value_or(TaskProgress{}).count;
    }

    static Vec3 Middle(const std::string& zone)
    {
        return Script().Roles().One(zone).Get<engine::Collider>().WorldBounds().Center();
    }

    /// A place on the floor near the point where the carried thing may stand.
    std::optional<Vec3> FreeSpotNear(Vec3 point) const
    {
        for (float reach = 2; reach < 8; reach += 1)
            for (const Vec3& way : {engine::kRight, -engine::kRight, engine::kForward, -engine::kForward})
                if (const Vec3 spot = Ground(point + way * reach); player.Fits(spot))
                    return spot;
        return std::nullopt;
    }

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

TEST_F(LevelTwoTasks, APlantOnTheSillUpstairsCountsWhicheverFloorIsShownAndWhateverIsSetDownBelow)
{
    const std::string sill = "Task_3_PlantsOnWindowsill";
    ASSERT_EQ(Count(sill), 0);
    PlacePlant(Ground(Middle("windowsillZone")), Assets::PlantOf(PlantName::Aglaonema));
    ASSERT_EQ(Count(sill), 1);

    ShowFloor(false);
    EXPECT_EQ(Count(sill), 1) << "hidden upstairs, the plant still stands on the sill";
    const Entity& box = Script().Roles().One("noodleBox");
    ASSERT_TRUE(player.TakeFrom(box));
    const std::optional<Vec3> free = FreeSpotNear(box.Position());
    ASSERT_TRUE(free);
    ASSERT_TRUE(player.CarryTo(*free) && player.SetDown());
    EXPECT_EQ(Count(sill), 1) << "a drop downstairs leaves the sill upstairs as it is";

    ShowFloor(true);
    EXPECT_EQ(Count(sill), 1);
}

} // namespace

} // namespace game
