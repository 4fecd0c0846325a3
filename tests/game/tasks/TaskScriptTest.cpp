#include "game/tasks/TaskScript.h"

#include "engine/scene/Opacity.h"
#include "game/foundation/levels/Levels.h"
#include "game/progression/journal/JournalUI.h"
#include "game/tasks/TaskUI.h"
#include "game/tasks/levels/LevelTasks.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/SimulatedPlayer.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using engine::Key;
using testing::ElementsAre;

TEST(TaskScript, TheNextTaskComesUpAndThePrizeIsPaidOnceHoweverTheRowIsCutShort)
{
    for (const char* interruption : {"", "ToDoButton", "MenuButton"}) {
        SCOPED_TRACE(interruption);
        support::GameHost host({.scene = Levels::Scene(1)});
        support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
        const auto tasks = [&host] { return host.Root().FindInChildren<TaskScript>(); };
        const int coins = host.Progress().Coins;
        ASSERT_THAT(tasks()->CurrentTasks(), ElementsAre(0, 1, 2));

        tasks()->JournalTask_Finished();
        if (*interruption) {
            ASSERT_TRUE(player.Click(support::Named(interruption)));
        }
        host.Wait(6);
        EXPECT_THAT(tasks()->CurrentTasks(), ElementsAre(1, 2, 3));

        host.QuitAndRestart();
        tasks()->JournalTask_Finished();
        host.Wait(6);
        EXPECT_THAT(tasks()->CurrentTasks(), ElementsAre(1, 2, 3));
        EXPECT_EQ(host.Progress().Coins, coins + 1);
    }
}

TEST(TaskScript, ARowWhoseFadeInIsCutShortStillComesIntoFullView)
{
    support::GameHost host({.scene = Levels::Scene(1)});
    TaskScript& tasks = *host.Root().FindInChildren<TaskScript>();
    const Entity& next = tasks.tasksUI[3]->entity();
    tasks.JournalTask_Finished();
    for (int tenth = 0; tenth < 60 && !next.IsActive(); ++tenth)
        host.Wait(0.1F);

    host.input.Press(Key::Escape);
    host.input.Press(Key::Escape);
    host.Wait(2);
    EXPECT_EQ(next.Get<engine::Opacity>().alpha, 1);
}

} // namespace

} // namespace game
