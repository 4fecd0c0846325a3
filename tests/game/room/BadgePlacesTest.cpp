#include "game/room/plants/BadgePlaces.h"

#include <gtest/gtest.h>

namespace game {

namespace {

using engine::Area;

constexpr float kGap = 2.84444451F;
const Area kScreen{{0, 0}, {1366, 768}};

TEST(BadgePlaces, AWayOutOfACrowdEndsEvenWhereRoundingLeavesItTouching)
{
    // Found in a played room: lifting this badge by exactly the height that clears the one above left it touching by
    // a rounding error, and the lifting never ended.
    const Area badge{{462.900909F, 376.322723F}, {578.578674F, 406.587311F}};
    std::vector<Area> crowd{{{454.094788F, 479.771545F}, {568.543396F, 510.036133F}}};
    // Every place near is taken, so it has to be lifted.
    for (float x = 300; x < 800; x += 40)
        for (float y = 370; y < 480; y += 30)
            crowd.push_back({{x, y}, {x + 30, y + 25}});
    const Vec2 place = BadgePlaces::FreePlace(badge, crowd, {}, kScreen, kGap);
    EXPECT_NEAR(badge.min.y + place.y, crowd.front().max.y + kGap, 0.01F);
    EXPECT_EQ(place.x, 0);
}

TEST(BadgePlaces, ABadgeGoesOutFromUnderAPanelTowardsTheMiddleAndStaysOnTheScreen)
{
    enum class Way { Right, Left, Up };
    struct Case {
        Area badge, panel;
        Way way;
    };
    // The first two panels are too tall to rise above, and leave room on the screen only towards the middle; the last
    // is low enough to rise above, which is nearer.
    for (const auto& [badge, panel, way] : {Case{{{100, 300}, {220, 330}}, {{20, 200}, {400, 700}}, Way::Right},
                                            Case{{{1000, 300}, {1120, 330}}, {{900, 200}, {1300, 700}}, Way::Left},
                                            Case{{{100, 300}, {220, 330}}, {{0, 250}, {260, 350}}, Way::Up}}) {
        const Vec2 place = BadgePlaces::FreePlace(badge, {}, {panel}, kScreen, kGap);
        const Area moved{badge.min + place, badge.max + place};
        EXPECT_FALSE(BadgePlaces::Touch(moved, panel, kGap));
        EXPECT_EQ(kScreen.Within(moved), moved);
        const Way went = moved.min.y > panel.max.y ? Way::Up : place.x > 0 ? Way::Right : Way::Left;
        EXPECT_EQ(went, way) << panel.min.x;
    }
}

} // namespace

} // namespace game
