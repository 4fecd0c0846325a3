/*
 * Plays whole levels through a GameHost to check what a move between rooms saves, resets or takes
 * back, and how the loading curtain hides the change. A test starts from prepared progress, asks
 * the Loader for a move, waits for the room or the curtain, and then compares live progress with
 * the saved copy. Box carries one number through loading and saving, which shows whether a room's
 * state survived the trip. Box::Instance is shared and replaced whenever Room builds a new box, so
 * it has to be read after the wait.
 */
#include "engine/ui/Button.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/Loader.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/foundation/services/IBoxService.h"
#include "game/foundation/services/ICoinService.h"
#include "game/foundation/services/ITaskService.h"
#include "game/foundation/startup/GameStateMachine.h"
#include "game/foundation/startup/MenuState.h"
#include "game/foundation/startup/StartMenuUI.h"
#include "game/scenes/StartGame.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/SimulatedPointer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using support::GameHost;
using testing::Contains;
using testing::ElementsAre;

/// Keeps its state in the running level's first box.
class Box final : public engine::Component, public ISavedProgress {
public:
    static inline Ref<Box> Instance;
    int taken = -1;

    void LoadProgress(const PlayerProgress& progress) override
    {
        taken = progress.RunningLevel().BoxesOnLevel.ValueOr("box", 0);
    }
    void UpdateProgress(PlayerProgress& progress) override
    {
        if (!progress.CreativeMode)
            progress.RunningLevel().BoxesOnLevel["box"] = taken;
    }

private:
    void OnCreate() override
    {
        Instance = this;
        AllServices::Single<IBoxService>()->SetCurrentBoxes(this);
    }
};

void Room(Entity& root)
{
    root.AddChild("Input").Add<InputManager>();
    root.AddChild("Box").Add<Box>();
}

/// Half-way through a level, and through the add-on chapter.
support::GameOptions Playing(const std::string& scene)
{
    // The numbers differ so that a check can tell their source: after a restart, 4 coins can only
    // be LevelStartCoins, while 10 is the purse, and a score of 70 instead of 40 means that the
    // add-on chapter's record is in use.
    PlayerProgress progress = support::QuietProgress();
    progress.Score = 40;
    progress.Coins = 10;
    progress.LevelStartCoins = 4;
    progress.BoxesOnLevel["box"] = 2;
    progress.DLCProgress["Level_DLC_Korvesa"].Score = 70;
    return {.scene = scene, .progress = progress, .room = Room};
}

Loader& TheLoader()
{
    return *AllServices::Single<Loader>();
}

// Gives the indices in ascending order, so ElementsAre(5) holds only when act 5 shows and no other
// does, and an empty result means that every drop is hidden.
std::vector<int> ShownActs()
{
    std::vector<int> acts;
    for (int act = 0; act < Levels::kActCount; ++act)
        if (LoadingCurtain::Instance->ActDrops[act]->entity().IsActive())
            acts.push_back(act);
    return acts;
}

TEST(LevelFlow, TheStoryLeadsThroughEveryLevelAndIsSavedAtItsEnd)
{
    GameHost host(Playing("Level_0_New"));
    for (int level = 1; level <= 10; ++level) {
        Box::Instance->taken = 5;
        // Two unused choices and the new level's one make the 3 expected below. The count is set
        // again in each round, or it would go on growing.
        host.Progress().PlantButtonCounter = 2;
        TheLoader().LoadNextScene();
        host.WaitForRoom();
        const PlayerProgress saved = host.Saved();
        EXPECT_EQ(host.SceneName(), "Level_" + std::to_string(level) + "_New");
        EXPECT_EQ(saved.currentLevel, host.SceneName());
        EXPECT_EQ(saved.TutorialStep, level == 1 ? 18 : level == 2 ? 20 : 21);
        EXPECT_EQ(saved.Score, 0);
        EXPECT_EQ(saved.PlantButtonCounter, 3) << "the choices left join the level's own";
        EXPECT_EQ(saved.LevelStartCoins, 10);
        EXPECT_TRUE(saved.IsShowJournal && saved.showNewCreativeModeLevel);
        EXPECT_EQ(Box::Instance->taken, 0);
    }
    // Level 10 is the last, so both calls must leave its room standing. The kept Ref shows that
    // the same box still lives, and a second 10 in OpenedLevels would fail the exact match.
    const Ref<Box> lastRoom = Box::Instance;
    TheLoader().LoadNextScene();
    TheLoader().LoadNextScene();
    host.Step(3);
    EXPECT_TRUE(lastRoom);
    EXPECT_THAT(host.Saved().OpenedLevels, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST(LevelFlow, ARestartReturnsToTheLevelsBeginning)
{
    GameHost host(Playing("Level_7_New"));
    TheLoader().StartLevelOver();
    host.WaitForRoom();
    const PlayerProgress saved = host.Saved();
    EXPECT_EQ(saved.Coins, 4);
    EXPECT_EQ(Box::Instance->taken, 0);
    // The restart makes the level's conversations due again, but Level_7_New2 is not due even in a
    // new game, so it has to come back false.
    EXPECT_TRUE(*saved.DialogsStart.Find("Level_7_New1"));
    EXPECT_FALSE(*saved.DialogsStart.Find("Level_7_New2"));
    EXPECT_EQ(saved.DLCProgress.Find("Level_DLC_Korvesa")->Score, 70);
}

TEST(LevelFlow, TheAddOnChapterLeavesTheStoryLevelAlone)
{
    GameHost host(Playing("Level_3_New"));
    // Only the component holds this 3, while the prepared progress says 2. Getting 3 back at the
    // end shows that leaving for the chapter saved the story room and that the chapter's restart
    // did not reach it.
    Box::Instance->taken = 3;
    TheLoader().LoadDLCLevel("Level_DLC_Korvesa");
    host.WaitForRoom();
    EXPECT_FALSE(host.Progress().CreativeMode);
    EXPECT_EQ(host.Progress().RunningLevel().Score, 70);

    // The chapter was entered with 10 coins, so its restart gives 10 back, not this 1 and not the
    // story level's 4.
    host.Progress().Coins = 1;
    TheLoader().StartLevelOver();
    host.WaitForRoom();
    EXPECT_EQ(host.Progress().RunningLevel().Score, 0);
    EXPECT_EQ(host.Progress().Coins, 10);

    // From the chapter, the next scene is the story level that was left. The chapter is recorded
    // as opened level 11, and story level 3 is not, as it is still being played.
    TheLoader().LoadNextScene();
    host.WaitForRoom();
    EXPECT_EQ(host.SceneName(), "Level_3_New");
    EXPECT_THAT(host.Saved().OpenedLevels, ElementsAre(11));
    EXPECT_EQ(host.Saved().Score, 40);
    EXPECT_EQ(Box::Instance->taken, 3);
}

TEST(LevelFlow, AVisitToACreativeRoomSavesTheStoryLevelFirst)
{
    GameHost host(Playing("Level_3_New"));
    Box::Instance->taken = 3;
    TheLoader().LoadCreativeModeLevel(11);
    host.WaitForRoom();
    EXPECT_EQ(host.SceneName(), "Level_DLC_Korvesa_CreativeMode");
    EXPECT_TRUE(host.Progress().CreativeMode);
    EXPECT_THAT(host.Saved().CreativeModeNewLevels, testing::Not(Contains(11)));

    TheLoader().LoadStoryModeLevel();
    host.WaitForRoom();
    EXPECT_FALSE(host.Progress().CreativeMode);
    // Without a save before the visit this would be the 2 from Playing.
    EXPECT_EQ(Box::Instance->taken, 3);
}

TEST(LevelFlow, ANewGameKeepsSettingsAndTheCollection)
{
    support::GameOptions options = Playing("Level_3_New");
    options.progress->MusicVolume = 0.7F;
    options.progress->OpenedLevels = {0, 1, 2};
    options.progress->userCollection["skin"] = "plant";
    GameHost host(options);
    TheLoader().StartNewGame();
    host.WaitForRoom();
    const PlayerProgress saved = host.Saved();
    EXPECT_EQ(host.SceneName(), "Level_0_New");
    EXPECT_EQ(saved.Coins, 3);
    // In a fresh save this id comes second in the list, so finding it in front shows that the
    // first one is no longer there.
    EXPECT_EQ(saved.PlantsOnButton_new.front(), "1c95b5c6-3c01-43d4-98f2-cf5cabf67a87");
    EXPECT_EQ(saved.DLCProgress.Find("Level_DLC_Korvesa")->Score, 0);
    EXPECT_TRUE(saved.IsTutorial && saved.ShowCurtain && *saved.DialogsStart.Find("Level_0_New0"));
    EXPECT_EQ(saved.MusicVolume, 0.7F);
    EXPECT_EQ(saved.OpenedLevels.size(), 3U);
    EXPECT_EQ(saved.userCollection.size(), 1U);
}

TEST(StartUp, ClosingTheWindowSavesAndTheNextStartOpensInTheSavedMode)
{
    GameHost host(Playing("Level_3_New"));
    EXPECT_FALSE(host.platform.windowSize);
    Box::Instance->taken = 4;
    host.Progress().WindowMode = 1;
    // The box's 4 exists only in memory until the quit, so the new room can get it only from what
    // closing saved. WindowMode 1 likewise leads to the 1366 by 768 request, which the first start
    // did not make.
    host.QuitAndRestart();
    EXPECT_EQ(Box::Instance->taken, 4);
    EXPECT_EQ(host.platform.windowSize, engine::Int2(1366, 768));
}

TEST(StartUp, ASecondRunnerChangesNothing)
{
    GameHost host(Playing("Level_3_New"));
    const Ref<Loader> loader = TheLoader();
    StartGame("elsewhere");
    host.Step(3);
    EXPECT_EQ(loader, AllServices::Single<Loader>());
    EXPECT_EQ(host.SceneName(), "Level_3_New");
}

TEST(StartUp, TheStartMenuResumesTheSavedLevel)
{
    GameHost host(Playing("Level_3_New"));
    dynamic_cast<GameStateMachine&>(*AllServices::Single<IGameStateMachine>()).Enter<MenuState>();
    host.WaitForRoom();
    StartMenuUI::Instance->ResumeButton->Press();
    host.WaitForRoom();
    EXPECT_EQ(host.SceneName(), "Level_3_New");
}

TEST(Curtain, ShowsTheTitleAloneOnTheFirstStartAndHoldsInputUntilItHasGone)
{
    GameHost host({.room = Room});
    EXPECT_THAT(ShownActs(), ElementsAre(12));
    EXPECT_FALSE(LoadingCurtain::Instance->FinishLoadCurtain->entity().IsActive());
    // Input is still held at 2.9 seconds and free at 3.5, which brackets the moment of release
    // without tying it to one frame.
    host.Wait(2.9F);
    EXPECT_TRUE(InputManager::Instance->gamePause);
    host.Wait(0.6F);
    EXPECT_FALSE(InputManager::Instance->gamePause);
    EXPECT_THAT(ShownActs(), ElementsAre());
    EXPECT_EQ(host.platform.targetFrameRate, 30);
}

TEST(Curtain, TheTitleTakesAClickOnceItShowsThroughTheFade)
{
    // A saved game opens on the title, under the curtain.
    GameHost host({.progress = support::QuietProgress()});
    const LoadingCurtain& curtain = *LoadingCurtain::Instance;
    ASSERT_TRUE(MainMenuUI::Instance->entity().IsActive());
    ASSERT_TRUE(host.WaitUntil([&] { return curtain.FinishLoadCurtain->alpha < 0.6F; }));
    ASSERT_TRUE(curtain.IsShown());

    const std::optional<Vec2> resume =
        support::SimulatedPointer::VisiblePoint(MainMenuUI::Instance->resumeButton->entity());
    ASSERT_TRUE(resume) << "The fading curtain takes the pointer.";
    host.input.Click(*resume);
    host.WaitForCurtain();
    EXPECT_FALSE(MainMenuUI::Instance->entity().IsActive());
}

TEST(Curtain, ARoomThatOpensOnAConversationKeepsThePointerUntilItHasGone)
{
    GameHost host({.scene = "Level_3_New"});
    TheLoader().StartLevelOver();
    host.WaitForRoom();
    ASSERT_TRUE(*host.Progress().DialogsStart.Find("Level_3_New0"));
    const LoadingCurtain& curtain = *LoadingCurtain::Instance;
    ASSERT_TRUE(host.WaitUntil([&] { return curtain.FinishLoadCurtain->alpha < 0.6F; }));
    EXPECT_FALSE(support::SimulatedPointer::VisiblePoint(support::Named("JournalButton")));
    host.WaitForCurtain();
    EXPECT_TRUE(DialogueManager::Instance->isActive);
}

TEST(Curtain, ARoomThatOpensOnAConversationShowsItThroughTheFadeRatherThanTheTitle)
{
    // A saved game opens on the title, under the curtain; this room's conversation puts the title away.
    PlayerProgress progress = support::QuietProgress();
    progress.currentLevel = "Level_3_New";
    progress.DialogsStart["Level_3_New0"] = true;
    GameHost host({.progress = progress});
    ASSERT_TRUE(MainMenuUI::Instance->entity().IsActive());
    const LoadingCurtain& curtain = *LoadingCurtain::Instance;
    // The first alpha below 1 is the first moment at which the room can be seen, so from here on
    // each frame must show the conversation and not the title.
    ASSERT_TRUE(host.WaitUntil([&] { return curtain.FinishLoadCurtain->alpha < 1; }));
    while (curtain.IsShown()) {
        ASSERT_FALSE(MainMenuUI::Instance->entity().IsActive()) << "at " << curtain.FinishLoadCurtain->alpha;
        ASSERT_TRUE(DialogueManager::Instance->isActive) << "at " << curtain.FinishLoadCurtain->alpha;
        host.Step();
    }
}

TEST(Curtain, ANewLoadCancelsTheRunningSequence)
{
    GameHost host(Playing("Level_3_New"));
    for (const float interruptAfter : {0.0F, 0.2F, 1.0F, 2.6F}) {
        TheLoader().LoadStoryModeLevel();
        host.Wait(interruptAfter);
        TheLoader().LoadCreativeModeLevel(5);
        // Two seconds in, the second sequence must still hold its closed curtain and the input. A
        // step left over from the first could lift the curtain early or show another act.
        host.Wait(2);
        EXPECT_THAT(ShownActs(), ElementsAre(5));
        EXPECT_EQ(LoadingCurtain::Instance->FinishLoadCurtain->alpha, 1);
        EXPECT_TRUE(InputManager::Instance->gamePause);
        host.WaitForCurtain();
    }
}

TEST(Curtain, TheDrapesWaitBehindTheCoverUntilTheRoomHasBeenDrawnWhole)
{
    support::GameOptions options = Playing("Level_3_New");
    options.drawing = support::Drawing::On;
    // Its start draws no frame, as a hidden window would not, and the curtain has gone all the same.
    GameHost host(options);
    const LoadingCurtain& curtain = *LoadingCurtain::Instance;
    const auto drapeAt = [&] { return curtain.FinishLoadCurtain->entity().LocalPosition().x; };

    TheLoader().StartLevelOver();
    host.WaitForRoom();
    const float away = drapeAt();
    // Step advances the game without drawing, so five steps alone must not move the drapes; they
    // wait for Draw.
    host.Step(5);
    EXPECT_EQ(drapeAt(), away);
    EXPECT_TRUE(curtain.StartLoadCurtain->entity().IsActive());

    for (int frame = 0; frame < 5 && curtain.StartLoadCurtain->entity().IsActive(); ++frame) {
        host.Draw();
        host.Step();
    }
    EXPECT_FALSE(curtain.StartLoadCurtain->entity().IsActive());
    EXPECT_LT(drapeAt(), away);
    host.WaitForCurtain();
}

TEST(Curtain, ARoomWaitsUnderTheCoverWhileTheDriverIsReadied)
{
    GameHost host(Playing("Level_3_New"));
    // While this is set, the old scene has to stay under the cover for all ten steps; once it is
    // cleared, three are enough to bring in the new one.
    host.platform.warmingUpDriver = true;
    TheLoader().LoadCreativeModeLevel(5);
    host.Step(10);
    EXPECT_EQ(host.SceneName(), "Level_3_New");
    EXPECT_TRUE(LoadingCurtain::Instance->StartLoadCurtain->entity().IsActive());

    host.platform.warmingUpDriver = false;
    host.Step(3);
    EXPECT_EQ(host.SceneName(), Levels::CreativeScene(5));
    host.WaitForCurtain();
}

TEST(Coins, SpendingAHundredEarnsTheAchievement)
{
    GameHost host(Playing("Level_3_New"));
    ICoinService& coins = *AllServices::Single<ICoinService>();
    std::vector<int> balances;
    coins.OnCoinChanged.Subscribe(&coins, [&] { balances.push_back(coins.GetCoin()); });
    // The balance goes 10 + 90 = 100, then 100 - 99 = 1, then 1 - 1 = 0. Spending stands at 99
    // after the first payment and at 100 after the second, so the achievement adds up payments and
    // does not look at the purse.
    coins.AddCoin(90);
    coins.SubtractCoin(99);
    EXPECT_THAT(host.log.infos, testing::Not(Contains("Achievement COINS_15 (15)")));
    coins.SubtractCoin(1);
    EXPECT_THAT(host.log.infos, Contains("Achievement COINS_15 (15)"));
    EXPECT_THAT(balances, ElementsAre(100, 1, 0));
}

} // namespace

} // namespace game
