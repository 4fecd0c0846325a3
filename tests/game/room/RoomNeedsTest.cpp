/*
 * Checks in two levels that the place of a plant decides what the game makes of it. The first test
 * carries plants to a spot, reads the needs panel while they are still in the hand, then sets them
 * down and looks at their stars. The second sets a plant by the family photos and runs the level's
 * own task on it. Both start through StoryRoom, which loads the level and waits before the test
 * acts.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/RoomFixture.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/PlantNeeds.h"
#include "game/tasks/TaskCheck.h"
#include "game/tasks/TaskScript.h"
#include "game/tasks/levels/LevelTasks.h"
#include "support/PlayRoom.h"

namespace game {

namespace {

bool IsLit(const PlantNeeds::NeedsInfo& need)
{
    return need.icon->entity().Parent()->IsActiveSelf();
}

/// What the needs panel says under a wish: nothing while it is met, else what the place gives.
std::string Given(const Ref<engine::Label>& here)
{
    // A hidden label may still hold text, so its text counts only while it is active.
    return here->entity().IsActiveSelf() ? here->text : "";
}

struct StoryRoom : RoomPlay {
    explicit StoryRoom(int level) : RoomPlay(engine::PointerDevice::Mouse, {.scene = Levels::Scene(level)})
    {
        host.Wait(1);
    }
};

TEST(RoomNeeds, TheBathroomGivesShadeWithMoistAirBeforeTheBathAndSaysWhereTheAirIsTooDamp)
{
    StoryRoom room(3);
    const PlantNeeds& needs = *PlantNeeds::Instance;
    struct Case {
        PlantName kind;
        Vec3 place;
        bool airMet;
        std::string given;
    };
    // The bathroom is in shade; its air is very humid by the bath and moist on the tiles before it.
    for (const auto& [kind, place, airMet, given] : {
             // Both kinds are tried at z 6.2 and at z 8.9: Aglaonema is content with the air at
             // the first and Fern at the second.
             Case{PlantName::Aglaonema, {10.8F, 0, 6.2F}, true, ""},
             Case{PlantName::Aglaonema, {10.8F, 0, 8.9F}, false, "Here: Very humid air"},
             Case{PlantName::Fern, {14.2F, 0, 8.9F}, true, ""},
             Case{PlantName::Fern, {14.2F, 0, 6.2F}, false, "Here: Moist air"},
         }) {
        SCOPED_TRACE(std::string(ToString(kind)) + " at z " + std::to_string(place.z));
        room.TakePlant(Assets::PlantOf(kind));
        ASSERT_TRUE(room.player.CarryTo(place));
        room.host.Step();
        EXPECT_TRUE(IsLit(needs.sunlightInfo));
        EXPECT_EQ(Given(needs.sunlightHere), "");
        EXPECT_EQ(IsLit(needs.humidityInfo), airMet);
        EXPECT_EQ(Given(needs.humidityHere), given);
        ASSERT_TRUE(room.player.SetDown());
        // The light is met in all four cases, so the air alone decides whether the plant reaches
        // two stars.
        EXPECT_EQ(room.Plants().back()->GetStars() >= 2, airMet);
    }
}

TEST(RoomNeeds, AMediumPlantSetOnTheSideboardOrBeforeItCountsAsByTheFamilyPhotos)
{
    StoryRoom room(5);
    if (SwitchFloorButton::Instance->ShowsSecondFloor()) {
        SwitchFloorButton::Instance->SwitchFloor();
        room.host.Wait(2);
    }
    const RoomRoles& roles = room.host.Root().FindInChildren<TaskScript>()->Roles();
    // The ground floor of a house stands lower in the world than in its room file.
    const auto ground = [](float x, float height, float z) { return Vec3(x, support::kLowerFloor + height, z); };
    constexpr float kSideboardTop = 2.7F;
    for (const Vec3& place : {ground(12.2F, kSideboardTop, 12.4F), ground(12.2F, 0, 10.2F)}) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(place.x, place.y, place.z)));
        Plant& plant = room.TakePlant(Assets::PlantOf(PlantName::Philodendron));
        ASSERT_TRUE(room.player.CarryTo(place));
        ASSERT_TRUE(room.player.SetDown());
        // The check is built anew for each place, so the second result owes nothing to the first.
        // Index 3 is the level's fourth task, and value() throws if Run gives no result.
        TaskCheck byThePhotos(Task_Level_5().tasks.at(3), roles);
        EXPECT_TRUE(byThePhotos.Run(roles).value().IsMet());
        ASSERT_TRUE(room.player.PickUp(plant.entity()));
        room.Hand().CancelMoving();
    }
}

} // namespace

} // namespace game
