#pragma once

#include "engine/render/pipeline/TileMask.h"

#include <span>
#include <vector>

namespace engine {

/// Tiles that are lit with the same lamps.
struct LampRegion {
    TileMask tiles;
    /// Places in the list of lamps, in its order.
    std::vector<int> lamps;
};

/// Groups the tiles by the lamps whose areas reach them, so that none pays for a lamp far away. Two groups become one
/// where lighting them together costs the painting threads less than drawing one more group costs the calling thread,
/// as with a tile lit by four lamps of a shader that takes six: a lamp lights nothing beyond its reach, so a tile lit
/// with more lamps than reach it looks the same. No group takes more lamps than the largest lighting shader.
std::vector<LampRegion> LampRegions(const TileMask& lit, std::span<const PixelArea> reaches);

} // namespace engine
