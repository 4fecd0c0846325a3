#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "support/GameHost.h"
#include "support/RandomHands.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using engine::Key;

/// VERDALIA_RANDOM_EVENTS asks for a longer run.
int EventCount()
{
    const char* asked = std::getenv("VERDALIA_RANDOM_EVENTS");
    return asked ? std::stoi(asked) : 600;
}

/// Backs out of whatever is open, as a player would, until the room takes input and Escape opens the menu.
bool ReachesTheMenu(support::GameHost& host)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        host.WaitForCurtain();
        const bool wasShown = MainMenuUI::Instance->IsActive();
        for (const Key key : {Key::Space, Key::PadSouth})
            if (InputManager::Instance->gamePause)
                host.input.Press(key);
        host.input.Press(Key::Escape);
        host.Wait(1);
        if (MainMenuUI::Instance->IsActive() && !InputManager::Instance->gamePause && (!wasShown || host.Progress().IsFirstLaunch))
            return true;
    }
    return false;
}

class RandomInput : public testing::TestWithParam<std::string> {};

TEST_P(RandomInput, BreaksNothing)
{
    support::GameHost host({.scene = GetParam()});
    support::RandomHands hands(host, std::hash<std::string>()(GetParam()));
    for (int event = EventCount(); event > 0 && host.log.errors.empty(); --event) {
        hands.Act();
        ASSERT_GE(host.Progress().Coins, 0);
    }
    hands.LetGo();
    EXPECT_TRUE(ReachesTheMenu(host));

    const int coins = host.Progress().Coins;
    host.QuitAndRestart();
    EXPECT_EQ(host.Progress().Coins, coins);
    EXPECT_THAT(host.log.errors, testing::IsEmpty());
}

std::vector<std::string> Scenes()
{
    std::vector<std::string> scenes{""};
    for (int level = 0; level <= 2; ++level)
        scenes.push_back(Levels::Scene(level));
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomInput, testing::ValuesIn(Scenes()), [](const auto& info) { return info.param.empty() ? "FirstLaunch" : info.param; });

} // namespace

} // namespace game
