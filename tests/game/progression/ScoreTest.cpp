/*
 * Follows a score total from its announcement to its results: the bar counts towards a threshold,
 * which grants a coin and a choice of plant, and the goal opens the way to the next room. Level
 * joins a small ScoreRoom with a host and wraps the usual steps. Drop announces a total and waits
 * until the count is over, while tests about interruptions or timing announce it themselves and
 * wait for a chosen time. Restarts show which results were saved, and the last tests follow plants
 * between the panel and the hand.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tone.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/progression/score/CoinCounterUI.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/progression/score/ParticlesManagerUI.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "support/GameHost.h"
#include "support/ScoreRoom.h"

#include <gmock/gmock.h>

#include <span>

namespace game {
namespace {

using support::ScoreRoom;
using testing::Contains;
using testing::ElementsAre;

// Has to equal the balance that a host begins with when it is given no progress, because nothing
// here sets the coins.
constexpr int kStartCoins = 3;

/// A level with no choice waiting, and the two first plants on the panel.
struct Level {
    // The host is built from room.Builder(), so room has to be complete first. That rests on the
    // order in which the two members are declared, not on the order in this list.
    explicit Level(const std::vector<int>& unlocks = {0, 10, 20, 30}, int goal = 100, std::string scene = "Level_0_New")
        : room(unlocks, goal), host({.scene = std::move(scene), .room = room.Builder()})
    {
    }

    // The wait covers the flight of the points and the count after it, so that texts, coins and
    // choices can be read straight afterwards.
    void Drop(int total)
    {
        ScoreRoom::AnnounceTotal(total);
        host.Wait(4);
    }
    // Goes through pointer input at the element's centre on the screen, unlike a direct call to
    // OnClick or Press, so it also depends on where the element is.
    void Click(const engine::Component& element)
    {
        host.input.Click(element.entity().Get<engine::Rect>().ScreenCenter());
    }
    int CoinsEarned() const { return host.Progress().Coins - kStartCoins; }
    // Writes a save first and then reads the saved record, so the call has an effect of its own. A
    // test of what the game saves unprompted must not use it.
    int SavedChoices() const
    {
        AllServices::Single<ISaveLoadService>()->SaveProgress();
        return host.Saved().RunningLevel().PlantButtonCounter;
    }
    // This and the accessors below read room.parts at each call. Tests call them again after a
    // restart, as a reference kept from before would belong to the old room.
    NewScoreUI& Bar() const { return *room.parts.scoreBar; }
    NewPlantButtonUI& NewPlant() const { return *room.parts.newPlantButton; }
    NextLevelButtonUI& NextRoom() const { return *room.parts.nextLevelButton; }
    BuildingButtonsUI& Panel() const { return *room.parts.plantPanel; }
    std::vector<std::string> OnPanel() const
    {
        std::vector<std::string> guids;
        for (const auto& button : Panel().Buttons())
            guids.push_back(button->GetGUID());
        return guids;
    }

    // Must stay above host: members are built in this order and destroyed in reverse, so the room
    // outlives the host that uses it.
    ScoreRoom room;
    support::GameHost host;
};

TEST(ScoreBar, ThresholdsFollowTheUnlocksAndPayUpToTheGoal)
{
    struct Case {
        std::vector<int> unlocks;
        int goal;
        std::vector<int> totals;
        int threshold, coins, choices;
        bool coinHint = true;
    };
    // Each row announces its totals in turn and then lists the threshold shown, the coins earned
    // and the choices saved. In the fourth row, 12 passes the threshold of 10 and earns a coin;
    // the fall to 5 takes nothing back, and the second 12 earns nothing more because the threshold
    // is already 20. In the sixth, a leap to 25 earns one coin but two choices.
    const Case cases[]{
        {{0, 10, 20, 30}, 500, {9}, 10, 0, 0},
        {{0, 10, 20, 30}, 500, {10}, 20, 1, 1},
        {{0, 10, 20, 30}, 500, {12, 25, 31, 60, 100}, 140, 5, 5},
        {{0, 10, 20, 30}, 500, {12, 5, 12}, 20, 1, 1},
        {{0, 10, 20, 30}, 500, {25}, 30, 1, 1}, // 20 is unlocked on the way, and never a threshold.
        {{0, 10, 20}, 500, {25}, 40, 1, 2},
        {{0, 90, 200}, 100, {85, 105}, 200, 0, 1}, // A leap past the goal pays nothing.
        {{0, 0}, 100, {100, 110}, 130, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.totals));
        // A new level for each row, since thresholds already passed would change the results of
        // the next one.
        Level level(c.unlocks, c.goal);
        for (const int total : c.totals)
            level.Drop(total);
        EXPECT_EQ(level.Bar().scoreText->text, std::to_string(c.totals.back()));
        EXPECT_EQ(level.Bar().maxScoreText->text, "/" + std::to_string(c.threshold));
        EXPECT_EQ(CoinCounterUI::Instance->coinText->text, std::to_string(kStartCoins + c.coins));
        EXPECT_EQ(level.SavedChoices(), c.choices);
        // One waiting choice is enough to show the button, but its notification needs at least
        // two.
        EXPECT_EQ(level.NewPlant().IsShown(), c.choices > 0);
        EXPECT_EQ(level.NewPlant().notify->IsActive(), c.choices > 1);
        EXPECT_EQ(level.Bar().coinInfo->IsActive(), c.coinHint);
    }
}

TEST(ScoreBar, AThresholdPaysOnceAndGrantsOnceWhateverInterruptsTheCount)
{
    // Each entry disturbs a count towards 12, which passes the first threshold at 10. Two of them
    // change the total, and the menu hides the whole HUD and doesn't bring it back, so the result
    // can't depend on the bar being visible.
    const std::pair<const char*, std::function<void(Level&)>> interruptions[]{
        {"another drop", [](Level&) { ScoreRoom::AnnounceTotal(12); }},
        {"a fall", [](Level&) { ScoreRoom::AnnounceTotal(4); }},
        {"a pick-up",
         [](Level&) {
             MovementSystem::Instance->OnStartMovingItem.Raise();
             NewScoreUI::Instance->StopPlantMoving();
         }},
        {"the menu", [](Level& level) { level.room.hud->SetActive(false); }},
        {"quitting", [](Level& level) { level.host.QuitAndRestart(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // Each interruption comes once before any frame has run and once 0.9 seconds into the
        // flight and count.
        for (const float after : {0.0F, 0.9F}) {
            SCOPED_TRACE(name);
            Level level;
            ScoreRoom::AnnounceTotal(12);
            level.host.Wait(after);
            interrupt(level);
            level.host.Wait(4);
            // The choice is expected even if the total fell to 4 before the count was over:
            // reaching 12 was enough.
            EXPECT_EQ(level.SavedChoices(), 1);
            // Announces the same total again. The coin may have come before or may come now, but
            // both together must make exactly one.
            level.Drop(12);
            EXPECT_EQ(level.CoinsEarned(), 1);
            EXPECT_EQ(level.SavedChoices(), 1);
            EXPECT_TRUE(level.NewPlant().IsShown());
        }
    }
}

TEST(ScoreBar, AThresholdsCoinAndChoiceOutliveAPowerCutRightAfterTheCount)
{
    Level level;
    level.Drop(12);
    level.host.KillAndRestart();
    EXPECT_EQ(level.CoinsEarned(), 1);
    // Read from the loaded progress and not through SavedChoices, which would write a save of its
    // own. The kill gives the game no orderly quit, so the coin and the choice must already have
    // been stored.
    EXPECT_EQ(level.host.Progress().RunningLevel().PlantButtonCounter, 1);
    EXPECT_TRUE(level.NewPlant().IsShown());
}

TEST(ScoreBar, ARiseWaitsForThePointsToFlyAndAFallCountsAtOnce)
{
    // With the first threshold at 200, a total of 100 fills the bar to exactly 0.5.
    Level level({0, 200}, 300);
    ScoreRoom::AnnounceTotal(100);
    level.host.Wait(0.7F);
    EXPECT_EQ(level.Bar().GetCurrentScore(), 0);
    level.host.Wait(1);
    EXPECT_EQ(level.Bar().progressPermanentImage->fill, 0.5F);
    ScoreRoom::AnnounceTotal(60);
    // No frame passes after the announcement, so the first step of the fall, from 100 to 98, is
    // made within the call itself.
    EXPECT_EQ(level.Bar().GetCurrentScore(), 98);
}

TEST(ScoreBar, APlantIsPreviewedWhileCarriedAndItsPointsFlyInOnceItIsSetDown)
{
    Level level({0, 100}, 300);
    int arrivals = 0;
    ParticlesManagerUI::Instance->OnParticleHitTarget.Subscribe(&level.Bar(), [&] { ++arrivals; });
    level.Panel().Buttons().front()->OnClick();
    level.host.Wait(1);
    // The score that the carried plant would add where it is now held. It must be positive, or the
    // preview and the empty bar would look the same.
    const int score = MovementSystem::Instance->GetMovingPlant()->GetScore();
    ASSERT_GT(score, 0);
    // The preview has its own fill, measured against the threshold of 100: a score of 7 gives
    // 0.07. The permanent fill stays at 0 until the plant is down.
    EXPECT_FLOAT_EQ(level.Bar().progressTemporaryAdd->fill, static_cast<float>(score) / 100);
    EXPECT_EQ(level.Bar().progressPermanentImage->fill, 0);

    // Setting down can be refused, and without it there would be no points to wait for.
    ASSERT_TRUE(MovementSystem::Instance->TryStopMoving());
    level.host.Wait(4);
    EXPECT_FALSE(level.Bar().progressTemporaryAdd->entity().IsActive());
    EXPECT_EQ(level.Bar().GetCurrentScore(), score);
    // One particle arrives for each point, so a score of 7 needs 7 arrivals.
    EXPECT_EQ(arrivals, score);
}

TEST(ScoreBar, ItsNumberPreviewsTheCarriedPlantInTheBarsColourAndGoesBackWhenTheCarryIsCancelled)
{
    Level level({0, 100}, 300);
    // Taken before the pick-up, since it is what the number has to return to after the cancelled
    // carry.
    const engine::Color resting = level.Bar().scoreText->color;
    level.Panel().Buttons().front()->OnClick();
    level.host.Wait(1);
    const int score = MovementSystem::Instance->GetMovingPlant()->GetScore();
    ASSERT_GT(score, 0);
    EXPECT_EQ(level.Bar().scoreText->text, std::to_string(score));
    EXPECT_EQ(level.Bar().scoreText->color, engine::Tone("goldDark").color);

    MovementSystem::Instance->CancelMoving();
    level.host.Wait(2);
    EXPECT_EQ(level.Bar().scoreText->text, "0");
    EXPECT_EQ(level.Bar().scoreText->color, resting);
}

// Past a threshold, the total shown is the one that the count comes to once the plant is down, so that the number
// never reads above it: up to the next unlock, or past the last one, over several thresholds at once.
TEST(ScoreBar, WhileAPlantIsCarriedPastAThresholdItsTotalPreviewsTheOneThatTheDropReaches)
{
    // The first list has another unlock ahead, so a score of 8 previews "/60"; the second has
    // none, so the bar has to find a threshold beyond its last unlock.
    for (const std::vector<int>& unlocks : {std::vector{0, 5, 60}, std::vector{0, 2}}) {
        SCOPED_TRACE(testing::PrintToString(unlocks));
        Level level(unlocks, 300);
        level.Panel().Buttons().front()->OnClick();
        level.host.Wait(1);
        const int score = MovementSystem::Instance->GetMovingPlant()->GetScore();
        ASSERT_GT(score, unlocks[1]);
        const std::string previewed = level.Bar().maxScoreText->text;
        // The text begins with a slash, which is cut off before the number is read.
        EXPECT_GT(std::stoi(previewed.substr(1)), score);

        MovementSystem::Instance->CancelMoving();
        level.host.Wait(1);
        EXPECT_EQ(level.Bar().maxScoreText->text, "/" + std::to_string(unlocks[1])) << "back with the carry";
        // Announces the plant's score as a plain total, so the real count can be compared with the
        // preview although the plant was never set down.
        level.Drop(score);
        level.host.Wait(4);
        EXPECT_EQ(level.Bar().maxScoreText->text, previewed);
    }
}

TEST(Flights, LossesLeaveFirstAndNothingIsLeftBehind)
{
    Level level;
    ParticlesManagerUI& flights = *ParticlesManagerUI::Instance;
    // Taken before the first flight, so that entities left over from finished or broken flights
    // show up as a difference at the end.
    const int children = flights.entity().ChildCount();
    Entity& gone = level.host.Root().AddChild("Gone");
    flights.SpawnParticlesAtTarget(gone, 3);
    flights.SpawnParticles();
    flights.SpawnParticlesAtTarget(level.host.Root(), 12);
    flights.SpawnParticlesAtPlant(level.host.Root(), 5);
    // Destroyed while particles are still bound for it. The manager has to cope with the lost
    // target and go on with the flights queued behind it.
    gone.Destroy();
    level.host.Wait(1.5F);
    EXPECT_EQ(level.host.sounds.Count("recievePoints"), 1);
    level.host.Wait(5);
    // The five later sounds match the five points sent from the plant; the flights started before
    // them account for only one.
    EXPECT_EQ(level.host.sounds.Count("recievePoints"), 1 + 5);
    EXPECT_EQ(flights.entity().ChildCount(), children);

    level.Drop(10);
    EXPECT_EQ(level.host.sounds.Count("recievePoints"), 1 + 5 + 3) << "the threshold's coin has arrived";
}

TEST(NewPlantButton, AnOpenChoiceIsSavedAsWaitingUntilItIsMade)
{
    Level level;
    int opened = 0;
    level.NewPlant().OnSpawn.Subscribe(&level.Bar(), [&] { ++opened; });
    level.Drop(10);
    level.Click(level.NewPlant());
    // A second request while the choice is open must not open another one, so the counter stays at
    // 1.
    level.NewPlant().SpawnNewPlant();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(level.NewPlant().IsShown());

    // Quits with the choice open but not made. It has to be waiting again afterwards, and only
    // ChoiceMade takes it off the saved count.
    level.host.QuitAndRestart();
    ASSERT_TRUE(level.NewPlant().IsShown());
    level.Click(level.NewPlant());
    ProgressManager::Instance->ChoiceMade();
    EXPECT_EQ(level.SavedChoices(), 0);
}

TEST(NewPlantButton, ComesBackForAChoiceThatTheCountGrantsAfterItWasUsed)
{
    Level level({0, 10, 20}, 100);
    // A total of 25 is worth two choices here. One is used before any frame has run, so the button
    // hides, and the count then has to bring it back for the other.
    ScoreRoom::AnnounceTotal(25);
    level.NewPlant().SpawnNewPlant();
    ProgressManager::Instance->ChoiceMade();
    EXPECT_FALSE(level.NewPlant().IsShown());
    level.host.Wait(4);
    EXPECT_TRUE(level.NewPlant().IsShown());
    EXPECT_EQ(level.SavedChoices(), 1);
}

TEST(NewPlantButton, WithoutAChoiceItTellsHowFarTheNextIsInTheAddOnChapterToo)
{
    Level level({0, 60, 200}, 100, "Level_DLC_Korvesa");
    const auto useChoice = [&] {
        level.NewPlant().SpawnNewPlant();
        ProgressManager::Instance->ChoiceMade();
    };
    // Uses up a choice first, because with one waiting the button would open it instead of telling
    // the distance to the next.
    useChoice();
    level.Drop(42);
    level.Click(level.NewPlant());
    EXPECT_TRUE(level.NewPlant().infoCount->entity().IsActive());
    EXPECT_EQ(level.NewPlant().infoCount->text, "42 / 60");
    level.host.Wait(4.2F);
    EXPECT_FALSE(level.NewPlant().infoCount->entity().IsActive());

    // Passes the unlock at 60 and reaches the goal of 100. Once that choice is used, the button
    // reports that there are no more plants, although the list still has an unlock at 200.
    level.Drop(100);
    useChoice();
    level.Click(level.NewPlant());
    EXPECT_TRUE(level.NewPlant().infoNoPlantsText->IsActive());

    // Called only to write the save; the count it returns is not needed. The checks below then
    // show that the add-on's score went into its own record and left the story's score and current
    // level as they were.
    level.SavedChoices();
    EXPECT_EQ(level.host.Saved().RunningLevel().Score, 100);
    EXPECT_EQ(level.host.Saved().Score, 0);
    EXPECT_EQ(level.host.Saved().currentLevel, "Level_0_New");
}

TEST(NextRoom, ActivatesOnceEvenWhileHiddenAndLeadsOnThroughTheSummary)
{
    Level level({0, 900}, 300);
    int activations = 0;
    level.NextRoom().OnNextLevelButtonActivation.Subscribe(&level.Bar(), [&] { ++activations; });
    // Below the goal of 300, a click only shows the progress and leaves the summary closed.
    level.Drop(120);
    level.Click(level.NextRoom());
    EXPECT_EQ(level.NextRoom().infoCount->text, "120 / 300");
    EXPECT_FALSE(level.room.parts.summary->entity().IsActive());

    level.room.hud->SetActive(false);
    // Crosses the goal of 300, falls back below it and crosses it again, all with the HUD hidden.
    // The button may announce itself only at the first crossing.
    for (const int total : {320, 280, 310})
        level.Drop(total);
    level.room.hud->SetActive(true);
    EXPECT_EQ(activations, 1);

    level.host.QuitAndRestart();
    level.Click(level.NextRoom());
    NextLevelWindowUI& summary = *level.room.parts.summary;
    ASSERT_TRUE(summary.entity().IsActive());
    EXPECT_EQ(summary.scoreText->text, "310");
    summary.yesButton->Press();
    // The second press comes before the curtain has closed and must not complete the level again,
    // which the single log line confirms.
    summary.yesButton->Press();
    level.host.WaitForCurtain();
    EXPECT_EQ(level.host.SceneName(), "Level_1_New");
    EXPECT_THAT(level.host.log.infos, Contains("Level complete: Level_0_New, score 310").Times(1));
}

TEST(NextRoom, TheLastSummaryEndsTheGame)
{
    Level level({0}, 50, "Level_10_New");
    NextLevelWindowUI& summary = *level.room.parts.summary;
    bool finished = false;
    summary.OnGameFinished.Subscribe(&summary, [&] { finished = true; });
    // Opens the summary with the score still at 0, so the goal of 50 doesn't have to be reached.
    level.NextRoom().ForcedNextLevel();
    // In the last room the press raises OnGameFinished and closes the summary, where earlier rooms
    // lead on to the next scene.
    summary.yesButton->Press();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(summary.entity().IsActive());
    EXPECT_THAT(level.host.Saved().OpenedLevels, ElementsAre(10));
}

TEST(PlantPanel, APlantLeavesForTheHandComesBackAtTheEndAndIsSavedInOrder)
{
    Level level;
    const std::vector<std::string> start = level.OnPanel();
    ASSERT_EQ(start.size(), 2U);
    level.Click(*level.Panel().Buttons().front());
    // The first plant is already in the hand, so this press on the remaining button must change
    // nothing.
    level.Panel().Buttons().front()->OnClick();
    EXPECT_THAT(level.OnPanel(), ElementsAre(start[1])) << "the hand holds one plant";

    // A cancelled plant returns to the end of the panel and not to its old place, which turns the
    // order into second, first.
    MovementSystem::Instance->CancelMoving();
    // Puts a GUID that no plant has at the front of the list to be saved. After the restart it has
    // to be skipped without moving the known plants.
    ProgressManager::Instance->GetPlantsOnPanel().insert(ProgressManager::Instance->GetPlantsOnPanel().begin(),
                                                         "unknown");
    level.host.QuitAndRestart();
    EXPECT_THAT(level.OnPanel(), ElementsAre(start[1], start[0]));
}

TEST(PlantPanel, TheGamepadWrapsRoundAndKeepsItsPlantInView)
{
    Level level;
    // Adds twelve buttons to the two already there, so that the row is too long for its view and
    // has to scroll.
    for (const ObjectSO& plant : std::span(level.room.catalogue).first(12))
        level.Panel().SpawnButton(plant, plant.variantsList.front().GUID);
    const std::string last = level.OnPanel().back();
    InputManager& input = *InputManager::Instance;
    // Nothing has been chosen with the gamepad yet, so selecting must not pick up a plant.
    input.OnSelectPlant.Raise();
    EXPECT_FALSE(MovementSystem::Instance->IsBusy());

    // The first step to the left only settles on the start of the row, where the offset is 0. The
    // second wraps round to the last button and scrolls it into view, and selecting then takes
    // that plant off the panel.
    input.OnPlantScrollLeft.Raise();
    EXPECT_EQ(level.Panel().scrollRect->Offset(), 0);
    input.OnPlantScrollLeft.Raise();
    EXPECT_GT(level.Panel().scrollRect->Offset(), 0);
    input.OnSelectPlant.Raise();
    EXPECT_THAT(level.OnPanel(), testing::Not(Contains(last)));
}

} // namespace

} // namespace game
