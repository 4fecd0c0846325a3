/*
 * Plays real rooms in a GameHost and checks how the row of current tasks moves on once a task is
 * finished. Tasks are finished either directly, through JournalTask_Finished, or by clicking a pet
 * as a player would. The tests then let game time pass and compare the current tasks, the coins
 * and the opacity of the row. Each case builds its own host, so no progress passes from one to the
 * next.
 */
#include "game/tasks/TaskScript.h"

#include "engine/core/Json.h"
#include "engine/scene/Opacity.h"
#include "game/foundation/levels/Levels.h"
#include "game/progression/journal/JournalUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/pets/AnimalAIClick.h"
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
        // Looks the script up anew on each call, because the restart below destroys the room and a
        // kept reference would be left pointing into it.
        const auto tasks = [&host] { return host.Root().FindInChildren<TaskScript>(); };
        const int coins = host.Progress().Coins;
        ASSERT_THAT(tasks()->CurrentTasks(), ElementsAre(0, 1, 2));

        tasks()->JournalTask_Finished();
        if (*interruption) {
            ASSERT_TRUE(player.Click(support::Named(interruption)));
        }
        host.Wait(6);
        EXPECT_THAT(tasks()->CurrentTasks(), ElementsAre(1, 2, 3));

        // The game comes back from its save file, and finishing is then called a second time. That
        // must neither move the row on nor pay again: the coins end one above the start although
        // the method ran twice.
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
    // Tasks 0, 1 and 2 are shown at the start, so row 3 is the one that comes up next.
    const Entity& next = tasks.tasksUI[3]->entity();
    tasks.JournalTask_Finished();
    // Polls ten times a second for at most six seconds, to stop as soon as the row turns active. A
    // single long wait would let the fade-in finish, and the presses would no longer interrupt it.
    for (int tenth = 0; tenth < 60 && !next.IsActive(); ++tenth)
        host.Wait(0.1F);

    host.input.Press(Key::Escape);
    host.input.Press(Key::Escape);
    host.Wait(2);
    EXPECT_EQ(next.Get<engine::Opacity>().alpha, 1);
}

/// Pets the cat or the dog of the room by clicking it until it answers, as it may have walked on meanwhile.
bool Pet(support::GameHost& host, support::SimulatedPlayer& player, bool dog)
{
    // A reference into the live progress, so the loop sees the counter change as soon as the pet
    // answers.
    int& answered = dog ? host.Progress().ACH_Dog : host.Progress().ACH_Cat;
    const int before = answered;
    for (AnimalAIClick* pet : host.Root().FindAllInChildren<AnimalAIClick>())
        for (int attempt = 0; pet->isDog == dog && attempt < 20 && answered == before; ++attempt) {
            player.Click(pet->entity());
            // If the click has left something being carried, it is put down, so that the next
            // attempt starts with empty hands.
            if (MovementSystem::Instance->IsMoving())
                player.SetDown();
            host.Wait(2);
        }
    // Exactly one more, so an answer that was counted twice fails as well.
    return answered == before + 1;
}

TEST(TaskScript, APetTaskIsMetByItsOwnPetOnlyOnceItHasComeUp)
{
    struct Petting {
        int level;
        bool dog;
        std::vector<int> done;
    };
    // Level 8 begins with the cat's task and the dog's; level 10 has the cat's fourth, behind three others.
    for (const auto& [level, dog, done] : {Petting{8, true, {1}}, Petting{10, false, {}}}) {
        SCOPED_TRACE(level);
        support::GameHost host({.scene = Levels::Scene(level)});
        support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
        const TaskScript& tasks = *host.Root().FindInChildren<TaskScript>();
        const int coins = host.Progress().Coins;
        ASSERT_TRUE(Pet(host, player, dog));
        host.Wait(6);
        std::vector<int> finished;
        int prizes = 0;
        // The prizes are read from the room's file, to hold the payout against the data: level 8
        // must pay entry 1 alone, level 10 nothing.
        const std::vector<engine::Json> prizeList =
            engine::Json::Load("rooms/" + Levels::Scene(level) + ".json")["prizes"].Items();
        for (int task = 0; task < std::ssize(tasks.Table().tasks); ++task)
            if (tasks.IsDone(task)) {
                finished.push_back(task);
                prizes += prizeList.at(task).As<int>();
            }
        EXPECT_EQ(finished, done);
        EXPECT_EQ(host.Progress().Coins, coins + prizes);
    }
}

} // namespace

} // namespace game
