#include "engine/render/pipeline/TileMask.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Wide enough for its rows of tiles to take several words.
constexpr Int2 kWide{2000, 100};

float AreaOf(const std::vector<PixelArea>& areas)
{
    float sum = 0;
    for (const PixelArea& area : areas)
        sum += (area.max.x - area.min.x) * (area.max.y - area.min.y);
    return sum;
}

TEST(TileMask, AreasAcrossWordsCoverTheTilesExactlyOnce)
{
    TileMask mask(kWide);
    EXPECT_TRUE(mask.IsEmpty());
    // Two rows of columns 60 to 70, across the first two words, and of 120 to the edge; a tile in the corner below.
    mask.Add({{965, 20}, {1130, 40}});
    mask.Add({{1930, 20}, {2000, 40}});
    mask.Add({{1995, 0}, {1999, 5}});
    const std::vector<PixelArea> areas = mask.Areas();
    ASSERT_EQ(areas.size(), 3U);
    EXPECT_EQ(areas[0].min, Vec2(1984, 0));
    EXPECT_EQ(areas[0].max, Vec2(2000, 16));
    EXPECT_EQ(areas[1].min, Vec2(960, 16));
    EXPECT_EQ(areas[1].max, Vec2(1136, 48));
    EXPECT_EQ(areas[2].min, Vec2(1920, 16));
    EXPECT_EQ(areas[2].max, Vec2(2000, 48));
    EXPECT_EQ(mask.Extent().min, Vec2(960, 0));
    EXPECT_EQ(mask.Extent().max, Vec2(2000, 48));

    EXPECT_TRUE(mask.Touches({{1023, 30}, {1025, 31}}));
    EXPECT_TRUE(mask.Touches({{0, 30}, {961, 31}}));
    EXPECT_FALSE(mask.Touches({{0, 30}, {959, 31}}));
    EXPECT_FALSE(mask.Touches({{1137, 16}, {1919, 47}}));

    TileMask full(kWide);
    full.Fill();
    EXPECT_TRUE(full.IsFull());
    EXPECT_FALSE(mask.IsFull());
    EXPECT_FLOAT_EQ(AreaOf(full.Areas()), float(kWide.x * kWide.y));
    const TileMask rest = full.Without(mask);
    EXPECT_FLOAT_EQ(AreaOf(rest.Areas()) + AreaOf(areas), float(kWide.x * kWide.y));
    EXPECT_TRUE(rest.Within(mask).IsEmpty());
    EXPECT_FLOAT_EQ(AreaOf(full.Within(mask).Areas()), AreaOf(areas));
}

} // namespace
} // namespace engine
