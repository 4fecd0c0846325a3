/*
 * Checks how the lit tiles of a picture are divided into regions that each carry one list of
 * lamps. A region may list lamps that miss some of its tiles, but never lack one that reaches a
 * tile, so the tests weigh few regions against short lists. The expected lamps of a tile are
 * worked out by brute force, with one mask per lamp, and compared with the region that holds the
 * tile.
 */
#include "engine/render/pipeline/LampRegions.h"

#include "engine/render/pipeline/Shaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A draft's size: rows of one word.
constexpr Int2 kDraft{683, 384};
constexpr int kTile = 16;

bool Reaches(const PixelArea& reach, Int2 tile)
{
    // Marking the area in a mask of its own rounds it to tiles just as TileMask does for the lit
    // area.
    TileMask mask(kDraft);
    mask.Add(reach);
    return mask.Has(tile);
}

/// Lamps of a crowded room: balls of many sizes strewn over the picture, most overlapping others.
std::vector<PixelArea> Strewn(int lamps)
{
    std::vector<PixelArea> reaches;
    for (int lamp = 0; lamp < lamps; ++lamp) {
        // Steps taken modulo the picture's size scatter the centres in the same way on every run.
        // Radii go from 20 to 110, and lamps near an edge reach beyond the picture.
        const Vec2 center(std::fmod(float(lamp) * 137.5F, float(kDraft.x)),
                          std::fmod(float(lamp) * 71.3F, float(kDraft.y)));
        const float radius = 20 + float(lamp % 7) * 15;
        reaches.push_back({center - radius, center + radius});
    }
    return reaches;
}

TEST(LampRegions, EveryLitTileHasEveryLampThatReachesItAndTheGroupsAreFew)
{
    for (const int lamps : {0, 1, 29, 70}) {
        SCOPED_TRACE(lamps);
        TileMask lit(kDraft);
        // Leaves tiles at the right and at the bottom unlit, so that the check below meets both
        // kinds.
        lit.Add({{0, 0}, {600, 300}});
        const std::vector<PixelArea> reaches = Strewn(lamps);
        const std::vector<LampRegion> regions = LampRegions(lit, reaches);

        int distinctSets = 0;
        std::vector<std::vector<int>> seen;
        for (int row = 0; row < lit.Tiles().y; ++row)
            for (int column = 0; column < lit.Tiles().x; ++column) {
                const Int2 tile{column, row};
                const auto holding =
                    std::ranges::count_if(regions, [&](const LampRegion& region) { return region.tiles.Has(tile); });
                // The regions neither overlap nor leave a gap: a lit tile is in exactly one, an
                // unlit tile in none.
                ASSERT_EQ(holding, lit.Has(tile) ? 1 : 0) << "tile " << column << ", " << row;
                if (!lit.Has(tile))
                    continue;
                std::vector<int> reaching;
                for (int lamp = 0; lamp < lamps; ++lamp)
                    if (Reaches(reaches[std::size_t(lamp)], tile))
                        reaching.push_back(lamp);
                if (std::ranges::find(seen, reaching) == seen.end()) {
                    seen.push_back(reaching);
                    ++distinctSets;
                }
                const LampRegion& region =
                    *std::ranges::find_if(regions, [&](const LampRegion& region) { return region.tiles.Has(tile); });
                // A superset is enough here. Both lists must be in ascending order for this
                // comparison, which the next check confirms for the region's.
                EXPECT_TRUE(std::ranges::includes(region.lamps, reaching)) << "tile " << column << ", " << row;
                EXPECT_TRUE(std::ranges::is_sorted(region.lamps));
            }
        for (const LampRegion& region : regions)
            EXPECT_LE(region.lamps.size(), std::size_t(kLightingShaders.back().second));
        // With no lamp or a single one there are at most two different sets, too few to ask for a
        // threefold saving.
        if (lamps >= 29) {
            EXPECT_LT(regions.size() * 3, std::size_t(distinctSets)) << distinctSets << " sets of lamps";
        }
    }
}

TEST(LampRegions, TheUnlitStayUnlitAndAFarLampIsPaidForOnlyWhereItReaches)
{
    TileMask lit(kDraft);
    lit.Fill();
    // Each lamp reaches 100 tiles, in opposite corners.
    const std::vector<PixelArea> reaches{{{0, 0}, {10 * kTile - 1, 10 * kTile - 1}},
                                         {{kDraft.x - 10 * kTile + 1, kDraft.y - 10 * kTile + 1}, Vec2(kDraft)}};
    const std::vector<LampRegion> regions = LampRegions(lit, reaches);
    // One region for each lamp and one for the tiles that neither reaches. Joining any two would
    // save a region but make tiles pay for a lamp that is far away.
    ASSERT_EQ(regions.size(), 3U);
    for (const LampRegion& region : regions)
        EXPECT_LE(region.lamps.size(), 1U);
}

} // namespace
} // namespace engine
