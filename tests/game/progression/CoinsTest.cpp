/*
 * Plays hosted rooms through simulated clicks and keys and checks what purchases, prizes and
 * restarts do to the coin balance. Playing builds the starting progress, a GameHost opens a room
 * from it, and a SimulatedPlayer acts in that room. Expected amounts come from the listed prices
 * and the room files, so the tests compare the game with its own data. Where a test needs an exact
 * balance it overwrites Coins in the running progress before the next input.
 */
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/levels/Levels.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/progression/journal/JournalPlantSkinUI.h"
#include "game/progression/journal/JournalPlantUI.h"
#include "game/progression/journal/JournalUI.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/story_ui/menu/RestartLevelWindowUI.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/Prices.h"
#include "support/SimulatedPlayer.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using engine::Key;
using support::Named;

int ListedPrice(const NextPlantUI& card)
{
    return support::ListedPrice(card.GetVariantGUID());
}

/// The room file's prize for one of its tasks.
int Prize(const std::string& scene, int task)
{
    return engine::Json::Load("rooms/" + scene + ".json")["prizes"].Items().at(task).As<int>();
}

constexpr int kStartCoins = 4;

/// Somewhat into a level: coins to spend, plants on the panel and choices to make.
support::GameOptions Playing(const std::string& scene, int coins)
{
    PlayerProgress progress = support::QuietProgress();
    progress.Coins = coins;
    // Differs from the spendable balance in each test here, so a restart that restores it can be
    // told from one that leaves the coins alone.
    progress.LevelStartCoins = kStartCoins;
    // The add-on chapter has its own record in DLCProgress, keyed by scene, while the other scenes
    // use the LevelProgress part of the player's progress itself. The cast gives both branches a
    // common type, so the reference binds to the stored record and the lines below write into
    // progress and not into a temporary copy.
    LevelProgress& level =
        scene == Levels::Scene(Levels::kAddOn) ? static_cast<LevelProgress&>(progress.DLCProgress[scene]) : progress;
    level.PlantButtonCounter = 3;
    for (const PlantName name : {PlantName::Pilea, PlantName::SpiderPlant, PlantName::Pothos, PlantName::Cactus})
        level.PlantsOnButton_new.push_back(Assets::PlantOf(name).variantsList[0].GUID);
    return {.scene = scene, .progress = progress};
}

/// Every change of the balance is measured by the coins before and after the player's own input.
class CoinPlay : public testing::Test {
protected:
    explicit CoinPlay(const std::string& scene = Levels::Scene(1), int coins = 200) : host(Playing(scene, coins)) {}

    int Balance() const { return host.Progress().Coins; }

    // Returns a signed difference: spending 3 of 200 coins gives -3, and a refused purchase gives
    // 0. The wait lies between the click and the second reading, so effects that take some frames
    // are included. A missed click is recorded as a failure but doesn't stop the test, because a
    // fatal assertion can't be used in a function that returns a value.
    int ChangeBy(const Entity& target, float wait = 1)
    {
        const int before = Balance();
        EXPECT_TRUE(player.Click(target)) << target.name;
        host.Wait(wait);
        return Balance() - before;
    }

    void OpenChoice()
    {
        host.input.MoveMouse({900, 600});
        host.input.Press(Key::N);
        host.Wait(3);
    }

    // An error logged by the game fails a fixture test even when its balances add up. Tests that
    // build their own host have to check the log themselves.
    void TearDown() override { EXPECT_THAT(host.log.errors, testing::IsEmpty()); }

    support::GameHost host;
    support::SimulatedPlayer player{host, engine::PointerDevice::Mouse};
};

TEST_F(CoinPlay, EachRerollCostsOneMoreUntilAPairIsBoughtAtItsCardsPrices)
{
    OpenChoice();
    // The three rerolls take 6 coins together, and the price for the next one has risen when the
    // pair is bought below.
    for (const int cost : {1, 2, 3})
        EXPECT_EQ(ChangeBy(Named("Reroll")), -cost);
    // The third card of a deal is never of the free kind.
    const auto& cards = ChooseNextPlantWindowUI::Instance->Cards();
    ASSERT_GE(cards.size(), 3U);
    const int price = ListedPrice(*cards[0]) + ListedPrice(*cards[2]);
    // If both cards were free, the balance set below would be -1 and the refused purchase would
    // prove nothing.
    ASSERT_GT(price, 0);

    // Set after the rerolls, so their cost doesn't matter: with a pair priced at 9, the balance is
    // 8 and Confirm has to leave it untouched. The cards stay picked, so the later Confirm needs
    // only more coins.
    host.Progress().Coins = price - 1;
    for (const Ref<NextPlantUI>& card : {cards[0], cards[2]})
        ASSERT_TRUE(player.Click(card->entity()));
    EXPECT_EQ(ChangeBy(Named("Confirm")), 0) << "one coin short";
    EXPECT_EQ(ChangeBy(Named("Reroll")), 0) << "one coin short";
    host.Progress().Coins = 50;
    EXPECT_EQ(ChangeBy(Named("Confirm")), -price);

    // The choice has to be opened again after the purchase. The three waiting choices given by
    // Playing leave enough for that.
    OpenChoice();
    EXPECT_EQ(ChangeBy(Named("Reroll")), -1) << "a bought pair starts the rerolls over";
    EXPECT_EQ(ChangeBy(Named("Reroll")), -2);
}

TEST_F(CoinPlay, ADoneTaskPaysItsPrizeAndAPlantThatReachesTheThresholdOneCoin)
{
    // Opening the journal is itself the first task, so this one click has to bring the prize at
    // index 0.
    EXPECT_EQ(ChangeBy(Named("JournalButton")), Prize(Levels::Scene(1), 0));
    host.input.Press(Key::Escape);
    host.Wait(1);

    int thresholds = 0;
    // Sets down one plant per round until the total reaches a threshold. An empty panel ends the
    // loop too, and the check after it then fails on 0.
    while (thresholds == 0 && !host.Root().FindInChildren<BuildingButtonsUI>()->Buttons().empty()) {
        // Has to be read before the plant is placed, since the bar moves on to a higher threshold
        // once this one is reached.
        const int threshold = NewScoreUI::Instance->GetCurrentMaxScore();
        const int before = Balance();
        ASSERT_TRUE(player.Click(host.Root().FindInChildren<BuildingButtonsUI>()->Buttons().front()->entity()));
        bool placed = false;
        // Tries up to 42 spots, 7 along x and 6 along z. The short-circuiting conditions carry the
        // plant only to a spot where it fits, and both loops end at the first successful drop.
        for (float x = -6; x <= 6 && !placed; x += 2)
            for (float z = -4; z <= 6 && !placed; z += 2)
                placed = player.Fits({x, 0, z}) && player.CarryTo({x, 0, z}) && player.SetDown();
        ASSERT_TRUE(placed);
        host.Wait(4);
        // Serves both as the loop's flag and as the coins expected from this drop: with a
        // threshold of 10, a total of 8 gives 0 and a total of 12 gives 1.
        thresholds = int(TotalScoreCalculator::Instance->totalScore >= threshold);
        EXPECT_EQ(Balance() - before, thresholds) << "at " << TotalScoreCalculator::Instance->totalScore;
    }
    EXPECT_EQ(thresholds, 1) << "the panel's plants never reached a threshold";
}

TEST(CoinPlayRestart, ARestartFromTheMenuGivesBackTheCoinsTheLevelBeganWith)
{
    // A story level began where the record says; the add-on chapter begins wherever the balance stood as it opened.
    constexpr int kCoins = 30;
    for (const auto& [scene, start] :
         {std::pair(Levels::Scene(4), kStartCoins), std::pair(Levels::Scene(Levels::kAddOn), kCoins)}) {
        SCOPED_TRACE(scene);
        support::GameHost host(Playing(scene, kCoins));
        support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
        // Neither 4 nor 30, so both expected results show that the restart really wrote the
        // balance.
        host.Progress().Coins = 17;
        host.input.Press(Key::Escape);
        host.Wait(1);
        ASSERT_TRUE(player.Click(Named("Menu.Restart")));
        host.Wait(1);
        ASSERT_TRUE(player.Click(host.Root().FindInChildren<RestartLevelWindowUI>()->yesButton->entity()));
        host.WaitForRoom();
        EXPECT_EQ(host.SceneName(), scene);
        EXPECT_EQ(host.Progress().Coins, start);
    }
}

TEST(CoinPlaySkins, ASkinIsPaidForInTheJournalInTheStoryAndInCreativeMode)
{
    for (const std::string& scene : {Levels::Scene(2), Levels::CreativeScene(2)}) {
        SCOPED_TRACE(scene);
        support::GameHost host(Playing(scene, 30));
        support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
        ASSERT_TRUE(player.Click(Named("JournalButton")));
        host.Wait(1);
        const JournalPlantUI& entry = *JournalUI::Instance->entity().FindInChildren<JournalPlantUI>();
        // The last skin is taken because it needs a price; the assertion on the price guards that.
        const JournalPlantSkinUI& rare = *entry.skinsPerPlantList.back();
        const int price = support::ListedPrice(rare.GetGuid());
        ASSERT_GT(price, 0);
        ASSERT_TRUE(player.Click(rare.entity()));
        host.Wait(1);
        // Read after the skin has been selected, so the difference holds nothing but the press on
        // the buy button.
        const int before = host.Progress().Coins;
        ASSERT_TRUE(player.Click(entry.buyButton->entity()));
        host.Wait(1);
        EXPECT_EQ(host.Progress().Coins, before - price);
        EXPECT_THAT(host.log.errors, testing::IsEmpty());
    }
}

} // namespace

} // namespace game
