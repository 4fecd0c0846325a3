#include "engine/render/pipeline/LampRegions.h"

#include "engine/render/pipeline/Shaders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace engine {

namespace {

/// Beside its painting threads, the software driver spends about as long on the calling thread to set up one more group
/// as they spend painting one more lamp on this many tiles.
constexpr int kGroupInTileLamps = 40;

constexpr int kMostLamps = kLightingShaders.back().second;

/// Lamps by their place in the list, one bit each.
using LampSet = std::vector<std::uint64_t>;
constexpr std::size_t kWordBits = 64;

int CountOf(const LampSet& lamps, const LampSet& others)
{
    int count = 0;
    for (std::size_t word = 0; word < lamps.size(); ++word)
        count += std::popcount(lamps[word] | others[word]);
    return count;
}

/// The lamps that the cheapest lighting shader for so many works out, lit or not.
int SlotsFor(int lamps)
{
    static const auto slots = [] {
        std::array<int, kMostLamps + 1> slots{};
        for (std::size_t count = 0; count < slots.size(); ++count)
            slots[count] = std::ranges::find_if(kLightingShaders, [&](const auto& entry) {
                               return entry.second >= int(count);
                           })->second;
        return slots;
    }();
    return slots[std::min(std::size_t(lamps), slots.size() - 1)];
}

struct Group {
    TileMask tiles;
    LampSet lamps;
    int tileCount = 0;
    int lampCount = 0;

    /// What lighting the two as one costs the painters, beyond lighting each with its own shader.
    int ExtraFor(const Group& other, int lampsOfBoth) const
    {
        const int slots = SlotsFor(lampsOfBoth);
        return tileCount * (slots - SlotsFor(lampCount)) + other.tileCount * (slots - SlotsFor(other.lampCount));
    }

    void Take(const Group& other)
    {
        tiles.Add(other.tiles);
        for (std::size_t word = 0; word < lamps.size(); ++word)
            lamps[word] |= other.lamps[word];
        tileCount += other.tileCount;
        lampCount = CountOf(lamps, lamps);
    }
};

/// The groups of tiles reached by the very same lamps.
std::vector<Group> Split(const TileMask& lit, std::span<const PixelArea> reaches)
{
    const Int2 tiles = lit.Tiles();
    const std::size_t words = (reaches.size() + kWordBits - 1) / kWordBits;
    // The lamps that reach each tile, a row of words to a tile.
    std::vector<std::uint64_t> reaching(std::size_t(tiles.x) * std::size_t(tiles.y) * words);
    const auto lampsOf = [&](std::size_t tile) { return std::span(reaching).subspan(tile * words, words); };
    for (std::size_t lamp = 0; lamp < reaches.size(); ++lamp) {
        const auto [first, end] = lit.TilesOf(reaches[lamp]);
        for (int row = first.y; row < end.y; ++row)
            for (int column = first.x; column < end.x; ++column)
                lampsOf(std::size_t(row) * tiles.x + column)[lamp / kWordBits] |= std::uint64_t(1)
                                                                                  << (lamp % kWordBits);
    }
    std::vector<std::size_t> order;
    for (int row = 0; row < tiles.y; ++row)
        for (int column = 0; column < tiles.x; ++column)
            if (lit.Has({column, row}))
                order.push_back(std::size_t(row) * tiles.x + column);
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::ranges::lexicographical_compare(lampsOf(a), lampsOf(b));
    });

    std::vector<Group> groups;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::span<std::uint64_t> lamps = lampsOf(order[i]);
        if (i == 0 || !std::ranges::equal(lamps, lampsOf(order[i - 1])))
            groups.push_back({TileMask(lit.Size()), LampSet(lamps.begin(), lamps.end())});
        groups.back().tiles.AddTile({int(order[i] % tiles.x), int(order[i] / tiles.x)});
        ++groups.back().tileCount;
    }
    for (Group& group : groups)
        group.lampCount = CountOf(group.lamps, group.lamps);
    return groups;
}

/// Each group takes the partner that costs least with it, for as long as one costs less than a group.
void JoinCheap(std::vector<Group>& groups)
{
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            std::size_t partner = groups.size();
            int cheapest = kGroupInTileLamps + 1;
            for (std::size_t j = 0; j < groups.size(); ++j) {
                if (j == i)
                    continue;
                const int lampsOfBoth = CountOf(groups[i].lamps, groups[j].lamps);
                if (lampsOfBoth > kMostLamps)
                    continue;
                if (const int extra = groups[i].ExtraFor(groups[j], lampsOfBoth); extra < cheapest) {
                    cheapest = extra;
                    partner = j;
                }
            }
            if (partner == groups.size())
                continue;
            groups[i].Take(groups[partner]);
            groups.erase(groups.begin() + std::ptrdiff_t(partner));
            joined = true;
        }
    }
}

} // namespace

std::vector<LampRegion> LampRegions(const TileMask& lit, std::span<const PixelArea> reaches)
{
    std::vector<Group> groups = Split(lit, reaches);
    JoinCheap(groups);
    std::vector<LampRegion> regions;
    for (Group& group : groups) {
        regions.push_back({std::move(group.tiles), {}});
        for (std::size_t lamp = 0; lamp < reaches.size(); ++lamp)
            if (group.lamps[lamp / kWordBits] >> (lamp % kWordBits) & 1)
                regions.back().lamps.push_back(int(lamp));
    }
    return regions;
}

} // namespace engine
