/*
 * Pins down the turning conventions, the range of angles read back, and the damping that brings a
 * value to its target.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY)
{
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5F);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5F);
    // Roll turns right to up, pitch turns up to forward, yaw turns forward to right.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5F);
}

TEST(Math, AnglesReadBackInOneTurn)
{
    EXPECT_NEAR(ToEuler(FromEuler({0, -10, 0})).y, 350, 1e-3);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 200, 330})), Vec3(20, 200, 330)), 1e-3F);
    // At a pitch of 90, yaw and roll turn about the same line, and the yaw still has to read 40.
    EXPECT_NEAR(ToEuler(FromEuler({90, 40, 0})).y, 40, 1e-2);
    // In floats 360 - 1e-7 rounds to 360, which must read as 0.
    EXPECT_EQ(WrapDegrees(-1e-7F), 0);
}

TEST(Math, SmoothDampArrivesWithoutPassingTheTarget)
{
    Vec3 position(0);
    // Unchecked, 900 a second would cover 30 units in the first frame, with the target only 1
    // away.
    Vec3 velocity(900, 0, 0);
    for (int frame = 0; frame < 30; ++frame) {
        position = SmoothDamp(position, kRight, velocity, 0.05F, 1 / 30.0F);
        ASSERT_LE(position.x, 1);
    }
    EXPECT_NEAR(position.x, 1, 1e-4);
}

} // namespace
} // namespace engine
