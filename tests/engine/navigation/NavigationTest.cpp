/*
 * Sends a walker from x = -7 towards x = 7 and checks how boxes put in its way change the walk.
 * The fixture lays the floor and tells the survey which layer is ground and which holds obstacles;
 * each test then adds its boxes. WalkAcross sets the destination, steps the host 600 times and
 * returns the largest sideways drift, so one call covers both the walk and any rest after it.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurvey.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Entity.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kFloorHeight = -11;
constexpr Layer kGround{1};
constexpr Layer kThings{2};

struct NavigationTest : testing::Test {
    NavigationTest()
    {
        AddBox(kGround, {0, -0.5F, 0}, {10, 0.5F, 10});
        walker.SetPosition({-7, kFloorHeight, 0});
        survey.ground = kGround;
        survey.obstacles = kThings;
    }

    Collider& AddBox(Layer layer, Vec3 aboveFloor, Vec3 half)
    {
        Entity& box = host.Root().AddChild("box");
        box.layer = layer;
        // Heights count from the floor's top: the ground box, at -0.5 with half height 0.5, spans
        // -12 to -11 in the world.
        box.SetPosition(aboveFloor + kUp * kFloorHeight);
        return box.Add<Collider>(Solid::Box(Vec3(0), half));
    }

    /// Returns how far the walker strayed from the straight line.
    float WalkAcross(const Collider* toAvoid = nullptr)
    {
        // This height lies 11 above the floor, yet the walk is expected to end on the floor.
        agent.SetDestination({7, 0, 0});
        float strayed = 0;
        for (int frame = 0; frame < 600; ++frame) {
            host.Step();
            strayed = std::max(strayed, std::abs(walker.Position().z));
            // The probe reaches 5 above the walker, so it also meets a table top 2.4 above the
            // floor.
            EXPECT_FALSE(toAvoid && toAvoid->WorldShape().Overlaps(Solid::Box(walker.Position(), {0.1F, 5, 0.1F})));
        }
        return strayed;
    }

    support::TestHost host;
    Entity& walker = host.Root().AddChild("walker");
    NavSurvey& survey = walker.Add<NavSurvey>();
    NavAgent& agent = walker.Add<NavAgent>();
};

TEST_F(NavigationTest, WalksRoundATableButOverARugAndUnderALamp)
{
    AddBox(kThings, {-7, 0.05F, 0}, {2, 0.05F, 10});
    AddBox(kThings, {5, 6, 0}, {1, 1, 10});
    // The top lies on the ground layer and ends at z = 3 and -3, so a way round it strays by more
    // than 3.
    const Collider& tableTop = AddBox(kGround, {0, 2.5F, 0}, {2, 0.1F, 3});
    EXPECT_GT(WalkAcross(&tableTop), 3);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(7, kFloorHeight, 0)), 0.2F);
    EXPECT_FALSE(agent.IsWalking());
}

TEST_F(NavigationTest, StopsAtAWallAndGoesStraightOnceItHasBeenMoved)
{
    // As wide as the floor, from z = -10 to 10, so there is no way round.
    Collider& wall = AddBox(kThings, {0, 1, 0}, {0.02F, 1, 10});
    WalkAcross(&wall);
    EXPECT_NEAR(walker.Position().x, -1, 0.5F);
    EXPECT_FALSE(agent.IsWalking());

    wall.entity().SetPosition({-8, kFloorHeight + 1, 0});
    host.Wait(2);
    EXPECT_LT(WalkAcross(), 0.5F);
    EXPECT_NEAR(walker.Position().x, 7, 0.2F);
}

TEST_F(NavigationTest, StepsOutFromUnderWhatIsPutOnIt)
{
    host.Wait(1);
    EXPECT_FALSE(agent.IsCrowdedOut());
    AddBox(kThings, {-7, 1, 0}, {1.5F, 1, 1.5F});
    EXPECT_TRUE(host.WaitUntil([&] { return agent.IsCrowdedOut(); }, 2));
    WalkAcross();
    EXPECT_NEAR(walker.Position().x, 7, 0.2F);
}

TEST_F(NavigationTest, StaysPutWhereThereIsNoRoomAtAll)
{
    // Reaches one unit past the floor on each side, which leaves no free spot to step out to.
    AddBox(kThings, {0, 1, 0}, {11, 1, 11});
    WalkAcross();
    EXPECT_EQ(walker.Position().x, -7);
}

} // namespace
} // namespace engine
