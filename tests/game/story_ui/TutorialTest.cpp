#include "game/foundation/levels/Levels.h"
#include "game/room/RoomFixture.h"
#include "game/story_ui/tutorial/ControlsTipsUI.h"
#include "game/story_ui/tutorial/TutorialUI.h"

namespace game {

namespace {

PlayerProgress AtStep(TutorialStep step)
{
    PlayerProgress progress = support::QuietProgress();
    progress.IsTutorial = true;
    progress.TutorialStep = static_cast<int>(step);
    return progress;
}

const TutorialUI& Panel(support::GameHost& host)
{
    host.Wait(1);
    return *host.Root().FindAllInChildren<TutorialUI>(engine::Search::IncludeInactive).at(0);
}

TEST(Tutorial, ResumesPastAGoalThatWasReachedBeforeQuitting)
{
    PlayerProgress progress = AtStep(TutorialStep::ReachGoal);
    progress.Score = Assets::Levels().front().scoreMax;
    support::GameHost host({.scene = Levels::Scene(0), .progress = progress});
    EXPECT_EQ(Panel(host).Step(), TutorialStep::LeaveRoom);
}

TEST(Tutorial, GoesOnInTheSecondRoomAfterARestartOfTheFirst)
{
    PlayerProgress progress = AtStep(TutorialStep::DoTask);
    progress.DialogsStart["Level_0_New0"] = true;
    support::GameHost host({.scene = Levels::Scene(1), .progress = progress});
    EXPECT_TRUE(Panel(host).background->IsActive());
}

TEST(ControlTips, ShowingThePlantsScoresDoesNotMakeAnItemAPlant)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = Levels::Scene(1)});
    play.host.input.Press(engine::Key::I);
    ASSERT_TRUE(play.player.PickUp(Named("DirtyDish")));
    EXPECT_TRUE(play.host.Root().FindInChildren<ControlsTipsUI>()->itemTips->IsActive());
}

} // namespace

} // namespace game
