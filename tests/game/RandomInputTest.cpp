#include "game/foundation/assets/Assets.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/foundation/save/NewProgress.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "support/GameHost.h"
#include "support/Holdings.h"
#include "support/RandomHands.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace game {

namespace {

using engine::Key;
using support::GameHost;
using support::Holdings;

/// Sooner or later the hands find the way out of the scene, so a long run is many short ones.
constexpr int kEventsInARun = 400;

/// VERDALIA_RANDOM_RUNS asks for more runs in each scene.
int RunCount()
{
    const char* asked = std::getenv("VERDALIA_RANDOM_RUNS");
    return asked ? std::stoi(asked) : 1;
}

/// With plants, choices and coins to play with. Every fourth run has the conversations and the help too.
support::GameOptions OptionsFor(const std::string& scene, int run)
{
    support::GameOptions options{.scene = scene, .seed = static_cast<std::uint64_t>(run + 1)};
    if (scene.empty())
        return options;
    PlayerProgress& progress = options.progress.emplace(support::QuietProgress());
    progress.Coins = progress.LevelStartCoins = 12;
    progress.OpenedLevels = {0, 1, 2, 3};
    for (LevelProgress* level :
         std::initializer_list<LevelProgress*>{&progress, &progress.DLCProgress[Levels::Scene(Levels::kAddOn)]}) {
        level->PlantButtonCounter = 3;
        for (const PlantName name : {PlantName::Pilea, PlantName::SpiderPlant, PlantName::Pilea})
            level->PlantsOnButton_new.push_back(Assets::PlantOf(name).variantsList[0].GUID);
    }
    if (run % 4 == 3) {
        progress.DialogsStart = NewProgress().DialogsStart;
        progress.IsFirstLaunchCreativeMode = true;
    }
    return options;
}

/// Backs out of whatever is open, as a player would, until the room takes input and Escape opens the menu.
bool ReachesTheMenu(GameHost& host)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        host.WaitForCurtain();
        const bool wasShown = MainMenuUI::Instance->IsActive();
        for (const Key key : {Key::Space, Key::PadSouth, Key::PadWest})
            if (InputManager::Instance->gamePause)
                host.input.Press(key);
        host.input.Press(Key::Escape);
        host.Wait(1);
        if (MainMenuUI::Instance->IsActive() && !InputManager::Instance->gamePause &&
            (!wasShown || host.Progress().IsFirstLaunch))
            return true;
    }
    return false;
}

void Mash(GameHost& host, std::uint64_t seed)
{
    support::RandomHands hands(host, seed);
    std::optional<Holdings> held;
    Ref<MainMenuUI> room;
    for (int event = 0; event < kEventsInARun; ++event) {
        hands.Act();
        ASSERT_THAT(host.log.errors, testing::IsEmpty()) << "at event " << event;
        ASSERT_GE(host.Progress().Coins, 0) << "at event " << event;
        // The menu lives as long as its room, and another room has other holdings.
        if (!std::exchange(room, MainMenuUI::Instance) || LoadingCurtain::Instance->IsShown() ||
            host.Progress().CreativeMode) {
            held.reset();
            continue;
        }
        const Holdings now = Holdings::InRoom();
        ASSERT_EQ(now.Unexplained(held.value_or(now)), "") << "at event " << event;
        held = now;
    }
    hands.LetGo();
}

void ExpectARestartToKeepEverything(GameHost& host)
{
    host.platform.OnCloseRequested.Raise();
    PlayerProgress before = host.Saved();
    host.KillAndRestart();
    PlayerProgress after = host.Saved();

    // A level that has not been entered yet has no threshold on record.
    if (before.MaxScore > 0) {
        EXPECT_EQ(Holdings(after, after, after.currentLevel).Unexplained({before, before, before.currentLevel}), "");
    }
    const std::string addOn = Levels::Scene(Levels::kAddOn);
    EXPECT_EQ(after.DLCProgress[addOn].infoForPlants.size(), before.DLCProgress[addOn].infoForPlants.size());
    EXPECT_EQ(after.userCollection.size(), before.userCollection.size());
    for (const auto& [scene, room] : before.CreativeModeProgresses) {
        EXPECT_EQ(after.CreativeModeProgresses[scene].infoForPlants.size(), room.infoForPlants.size()) << scene;
        EXPECT_EQ(after.CreativeModeProgresses[scene].movableItems.size(), room.movableItems.size()) << scene;
    }
}

class RandomInput : public testing::TestWithParam<std::string> {};

TEST_P(RandomInput, BreaksNothing)
{
    for (int run = 0; run < RunCount(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        GameHost host(OptionsFor(GetParam(), run));
        Mash(host, std::hash<std::string>()(GetParam()) + run);
        // By turns the game is left wherever the hands have stopped, and from the menu.
        if (run % 2 == 0) {
            EXPECT_TRUE(ReachesTheMenu(host));
        }
        ExpectARestartToKeepEverything(host);
        EXPECT_THAT(host.log.errors, testing::IsEmpty());
    }
}

std::vector<std::string> Scenes()
{
    std::vector<std::string> scenes{""};
    std::ranges::copy(support::AllRooms(), std::back_inserter(scenes));
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomInput, testing::ValuesIn(Scenes()),
                         [](const auto& info) { return info.param.empty() ? "FirstLaunch" : info.param; });

} // namespace

} // namespace game
