/*
 * Plays scenes in a game host and checks that achievements come at their exact counts: strokes of
 * pets, items created and plants in a saved room. Each test reaches its count through game calls
 * or prepared progress, then looks for the achievement in the host's log.
 */
#include "engine/scene/Scene.h"
#include "game/creative/ItemCreatingSystem.h"
#include "game/foundation/assets/Assets.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/pets/AnimalAIClick.h"
#include "support/GameHost.h"

#include <gtest/gtest.h>

#include <algorithm>

// Those that the story brings by itself are the playthrough's to earn; coins and skins are tested with their owners.
namespace game {

namespace {

using support::GameHost;

bool Earned(const GameHost& host, const std::string& id)
{
    // The log keeps its lines, so an achievement once earned stays earned for that host.
    return std::ranges::any_of(host.log.infos,
                               [&](const std::string& line) { return line.starts_with("Achievement " + id); });
}

TEST(Achievements, TheTwentiethStrokeOfEachPetEarnsOne)
{
    GameHost host({.scene = "Level_8_New"});
    for (int strokes = 1; strokes <= 20; ++strokes) {
        for (AnimalAIClick* pet : host.Root().FindAllInChildren<AnimalAIClick>())
            pet->OnPointerClick({});
        EXPECT_EQ(Earned(host, "CAT_22"), strokes == 20);
        EXPECT_EQ(Earned(host, "DOG_23"), strokes == 20);
    }
}

TEST(Achievements, TheFirstAndTheFiftiethCreativeItemEarnOne)
{
    GameHost host({.scene = "Level_1_CreativeMode"});
    // Held as a copy, so that creating items cannot change it through the saved list.
    const MovableItems item = host.Saved().CreativeModeProgresses[host.SceneName()].movableItems.at(0);
    EXPECT_FALSE(Earned(host, "ITEM1_12")) << "the room's own furniture does not count";
    for (int made = 1; made <= 50; ++made) {
        ItemCreatingSystem::Instance->CreateItem(item.levelNumber, item.ItemGUID);
        // Frees the hands before the next round. The items still add up to 50, so it is their
        // making that counts, not how many remain.
        MovementSystem::Instance->RemoveCarried();
        host.Step();
        EXPECT_TRUE(Earned(host, "ITEM1_12"));
        EXPECT_EQ(Earned(host, "ITEM50_13"), made == 50);
    }
}

TEST(Achievements, FiftyAndAHundredPlantsInARoomEarnOne)
{
    const std::string scene = "Level_0_CreativeMode";
    // Tries one below the first threshold and then both thresholds, each with a new host, whose
    // log starts afresh.
    for (const int count : {49, 50, 100}) {
        PlayerProgress progress = support::QuietProgress();
        progress.CreativeModeProgresses[scene].infoForPlants.assign(
            count, {.itemGUID = Assets::PlantOf(PlantName::Pilea).variantsList[0].GUID});
        const GameHost host({.scene = scene, .progress = progress});
        EXPECT_EQ(Earned(host, "PLANTS50_20"), count >= 50);
        EXPECT_EQ(Earned(host, "PLANTS100_21"), count == 100);
    }
}

} // namespace

} // namespace game
