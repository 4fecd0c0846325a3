/*
 * Runs tweens on one target entity and moves the host's time on to check chaining, repeating,
 * completing and killing. The fixture declares the host first, since the target and the tween are
 * both made from its root.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Entity.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    support::TestHost host;
    Entity& target = host.Root().AddChild("target");
    Tween tween{host.Root(), target};
};

TEST_F(TweenTest, StepsFollowEachOtherAndCarryLeftOverTime)
{
    tween.MoveYTo(1, 0.05F).MoveYTo(3, 1, Ease::Linear);
    target.SetPosition({5, 0, 0});
    // Of the 0.15 seconds, 0.05 finish the first move and 0.1 carry into the second: 1 + 0.1 × 2 =
    // 1.2.
    host.engine.Step(0.15F);
    EXPECT_NEAR(target.Position().y, 1.2, 1e-4);
    host.Wait(1);
    EXPECT_EQ(target.Position(), Vec3(5, 3, 0));
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, BackAndForthReturnsToItsStartAndNeverCompletes)
{
    tween.ScaleTo(2, 1, Ease::InOutSine).Repeat(Loop::BackAndForth);
    host.Wait(1);
    EXPECT_NEAR(target.LocalScale().x, 2, 1e-3);
    tween.Complete();
    host.Wait(1);
    EXPECT_NEAR(target.LocalScale().x, 1, 1e-3);
    EXPECT_TRUE(tween.IsRunning());
}

TEST_F(TweenTest, CompletingCallsBackOnceAndKillingNever)
{
    int callbacks = 0;
    tween.ScaleTo(2, 1).Then([&] {
        ++callbacks;
        // Asks for completion from inside the callback of a completing tween; the count must still
        // stay at 1.
        Tween::CompleteAllOf(target);
    });
    Tween(host.Root(), target).MoveYTo(1, 1).Then([&] { callbacks += 10; }).Kill();
    tween.Complete();
    host.Wait(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(target.LocalScale(), Vec3(2));
    EXPECT_EQ(target.Position(), Vec3(0));
}

} // namespace
} // namespace engine
