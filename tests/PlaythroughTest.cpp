#include "support/playthrough/Playthrough.h"

#include "game/foundation/levels/Levels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

int Setting(const char* variable, int otherwise)
{
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

// To try a room by itself: VERDALIA_SEED=7 VERDALIA_FROM=5 VERDALIA_TO=5 ctest --preset release -L playthrough
TEST(Playthrough, ANewPlayerFinishesEveryRoomWithAllItsTasks)
{
    const int first = Setting("VERDALIA_FROM", 0);
    const int last = Setting("VERDALIA_TO", game::Levels::kAddOn);
    support::Playthrough play(first, Setting("VERDALIA_SEED", 1));
    for (int level = first; level <= last; ++level) {
        try {
            play.FinishRoom();
            std::cout << play.host.SceneName() << ": score " << play.host.Progress().RunningLevel().Score << ", coins "
                      << play.host.Progress().Coins << std::endl;
            play.LeaveRoom();
        } catch (const std::exception& error) {
            FAIL() << "level " << level << ", " << play.Doing() << ": " << error.what();
        }
    }
    if (first == 0 && last == game::Levels::kAddOn) {
        const game::PlayerProgress saved = play.host.Saved();
        EXPECT_EQ(std::ssize(saved.ACH_TaskDoneList), game::Levels::kLastStory);
        for (const auto& [conversation, stillOwed] : saved.DialogsStart)
            EXPECT_FALSE(stillOwed) << conversation;
    }
}

TEST(Playthrough, TheTutorialResumesAtEveryHint)
{
    support::Playthrough play(0, Setting("VERDALIA_SEED", 1));
    play.LearnInFitsAndStarts();
    // The two first plants and the two chosen ones: no restart has lost or doubled any.
    const game::PlayerProgress saved = play.host.Saved();
    EXPECT_EQ(saved.infoForPlants.size() + saved.PlantsOnButton_new.size(), 4U);
}

} // namespace
