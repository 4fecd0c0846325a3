/*
 * Plays the game through a scripted player and judges the outcome by its save, log and sounds. The
 * first test takes one session through a range of rooms, once for each pointer device, with the
 * seed and range read from the environment. Its closing checks need a full run, so a shorter range
 * skips them. The second test plays the opening level with interruptions and counts the plants
 * that survive.
 */
#include "support/playthrough/Playthrough.h"

#include "game/foundation/levels/Levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>

namespace {

// An unset variable gives the fallback, while text that does not start with a number makes
// std::stoi throw.
int Setting(const char* variable, int otherwise)
{
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

using engine::PointerDevice;

class Playthrough : public testing::TestWithParam<PointerDevice> {};

std::string DeviceName(const testing::TestParamInfo<PointerDevice>& info)
{
    // Indexed by the enum's value, so the names must keep the order of PointerDevice.
    constexpr std::array kNames{"MouseAndKeyboard", "Gamepad", "Touch"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(With, Playthrough,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Gamepad, PointerDevice::Touch),
                         DeviceName);

// To try a room by itself: VERDALIA_SEED=7 VERDALIA_FROM=5 VERDALIA_TO=5 ctest --preset release -L playthrough
TEST_P(Playthrough, ANewPlayerFinishesEveryRoomWithAllItsTasks)
{
    const int first = Setting("VERDALIA_FROM", 0);
    const int last = Setting("VERDALIA_TO", game::Levels::kAddOn);
    // Made once outside the loop, so coins, plants and achievements carry over from room to room.
    support::Playthrough play(first, Setting("VERDALIA_SEED", 1), support::Drawing::Off, GetParam());
    for (int level = first; level <= last; ++level) {
        try {
            play.FinishRoom();
            std::cout << play.host.SceneName() << ": score " << play.host.Progress().RunningLevel().Score << ", coins "
                      << play.host.Progress().Coins << std::endl;
            play.LeaveRoom();
        } catch (const std::exception& error) {
            // FAIL returns from the test, so the rooms after a broken one are not tried.
            FAIL() << "level " << level << ", " << play.Doing() << ": " << error.what();
        }
    }
    if (first == 0 && last == game::Levels::kAddOn) {
        const game::PlayerProgress saved = play.host.Saved();
        // Level 0 and the add-on have no LevelNumber and so add nothing to this list.
        EXPECT_EQ(std::ssize(saved.ACH_TaskDoneList), game::Levels::kLastStory);
        for (const auto& [conversation, stillOwed] : saved.DialogsStart)
            EXPECT_FALSE(stillOwed) << conversation;
        // Asks for at least one entry, since TaskScript can request the same unlock again once its
        // threshold is passed.
        for (const char* earned : {"TASKS_16 (16)", "SCORE500_17 (17)", "SCORE1000_18 (18)", "SCORE1500_19 (19)"})
            EXPECT_GT(std::ranges::count(play.host.log.infos, "Achievement " + std::string(earned)), 0) << earned;
        // All but four, which this player never brings about: the two refusals, the journal's pages and switching off.
        for (const char* sound :
             {"objectPlaced", "objectRemoved", "buttonClicked", "catMeow", "dogBark", "typing", "ding", "boxOpen",
              "boxTakeItem", "boxDisappear", "recievePoints", "cardDraw", "objectTurnOn", "taskCompleted"})
            EXPECT_GT(play.host.sounds.Count(sound), 0) << sound;
    }
}

TEST(PlaythroughInFits, TheTutorialResumesAtEveryHint)
{
    support::Playthrough play(0, Setting("VERDALIA_SEED", 1));
    play.LearnInFitsAndStarts();
    // The two first plants and the two chosen ones: no restart has lost or doubled any.
    const game::PlayerProgress saved = play.host.Saved();
    // A plant may be in either list, so only the sum is fixed: a lost plant would make it 3, a
    // doubled one 5.
    EXPECT_EQ(saved.infoForPlants.size() + saved.PlantsOnButton_new.size(), 4U);
}

} // namespace
