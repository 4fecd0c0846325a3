#include "engine/ui/RasterScale.h"

#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {
namespace {

/// Pixels made at one scale look soft once they are drawn this many times larger.
constexpr float kBlurryFrom = 1.5F;
/// Anything smaller is taken to be popping in, and is drawn at the size that it will reach.
constexpr float kSmallestShare = 0.5F;

} // namespace

float RasterScale::Follow(float drawn, bool sharpenAtRest)
{
    const float usual = Canvas::PixelsPerUnit();
    const bool still = std::abs(drawn - previous) < drawn * 1e-5F;
    previous = drawn;
    if (chosen == 0 || drawn > chosen * kBlurryFrom)
        chosen = drawn < usual * kBlurryFrom ? usual : drawn;
    else if (sharpenAtRest && still && !Matches(drawn))
        chosen = drawn < usual * kSmallestShare ? usual * kSmallestShare : drawn;
    return chosen;
}

bool RasterScale::Matches(float drawn) const
{
    return std::abs(drawn - chosen) < drawn * 1e-3F;
}

} // namespace engine
