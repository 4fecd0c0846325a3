#include "game/foundation/assets/Assets.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "support/RoomTour.h"
#include "support/playthrough/Playthrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// What the game may hold in memory at its peak, as the process's own high-water mark. Under ctest each case is a
// process of its own, so the mark is the case's. The sanitizers change memory: these run in the release build alone.
namespace {

using namespace game;
using engine::Key;
using support::Drawing;

constexpr double kMostMegabytes = 250;

/// The peak goes into the test's report too, for the margin that is left.
void ExpectWithinTheLimit()
{
    const double peak = support::Megabytes("VmHWM");
    testing::Test::RecordProperty("peakMegabytes", std::to_string(int(peak)));
    EXPECT_LE(peak, kMostMegabytes);
}

void Frames(
    support::TestHost& host, int count, const std::function<void()>& before = [] {})
{
    for (int frame = 0; frame < count; ++frame) {
        before();
        host.Step();
        host.Draw();
    }
}

/// The game's helpers fill the driver's store of compiled shaders before its first room, so that the game itself
/// finds them compiled. Here the same play, first run in a process of its own, does that.
void WithTheDriverWarmed(const std::function<void()>& play)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        play();
        _exit(0);
    }
    int status = 1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0);
}

void TourRooms(int rounds)
{
    support::GameHost host({.scene = Levels::Scene(1), .drawing = Drawing::On});
    support::DrawAsInWindow();
    host.Draw();
    for (int change = 0; change < rounds * support::kRoomsOnTour; ++change) {
        support::OpenRoom(change % support::kRoomsOnTour);
        Frames(host, 2);
        host.WaitForCurtain();
        host.Draw();
    }
}

/// The last room of the story holds the most, once it has been played through: still, with the camera turning to and
/// fro, and with a new plant carried about.
void PlayTheFullestStoryRoom()
{
    constexpr int kFrames = 40;
    support::Playthrough game(Levels::kLastStory, 1, Drawing::On);
    game.FinishRoom();
    support::GameHost& host = game.host;
    support::DrawAsInWindow();
    Frames(host, kFrames);
    for (const Key key : {Key::Q, Key::E}) {
        host.input.Hold(key);
        Frames(host, kFrames);
        host.input.Release(key);
    }
    host.Wait(3);
    const ObjectSO& kind = Assets::PlantOf(PlantName::Monstera);
    PlantCreatingSystem::Instance->CreatePlant(kind, kind.variantsList.front().GUID);
    Frames(host, kFrames, support::Sweeping(host));
}

class Memory : public testing::Test {
protected:
    /// The software driver paints on as many threads as there are cores, and each holds memory of its own.
    static void SetUpTestSuite() { setenv("LP_NUM_THREADS", "8", 1); }
};

TEST_F(Memory, StaysWithinItsLimitOverAHundredRoomChanges)
{
    WithTheDriverWarmed([] { TourRooms(1); });
    TourRooms(5);
    ExpectWithinTheLimit();
}

TEST_F(Memory, StaysWithinItsLimitInTheFullestStoryRoom)
{
    WithTheDriverWarmed(PlayTheFullestStoryRoom);
    PlayTheFullestStoryRoom();
    ExpectWithinTheLimit();
}

} // namespace
