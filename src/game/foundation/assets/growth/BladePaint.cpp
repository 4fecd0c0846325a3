/*
 * Works out the colour of a blade by laying its paints over the ground one after another. Coverage
 * says how strongly a paint shows at a place. PatternRows and PatternColumns give the grid the
 * lines on which crisp patterns change, and must agree with Coverage, or a border would slip to
 * the nearest other grid line.
 */
#include "game/foundation/assets/growth/BladePaint.h"

#include <glm/gtc/noise.hpp>

#include <cmath>

namespace game {
namespace {

using engine::Vec2;

// Used by both Coverage and PatternRows, which keeps the veins on their grid lines.
constexpr float kVeinHalfWidth = 0.075F; ///< As a share of the distance between veins.

/// From 0 to 1, with most values near the middle.
float Mottle(Vec2 place, float seed)
{
    return 0.5F + 0.7F * glm::perlin(place + Vec2(seed, seed * 1.7F));
}

bool InOddStrip(float place, float strips)
{
    // With 6 strips, 0.25 falls in strip 1 and is painted, while 0.1 falls in strip 0 and is not.
    return static_cast<int>(place * strips) % 2 == 1;
}

float Coverage(const Paint& paint, Vec2 corner, Vec2 cell, float seed)
{
    const float amount = paint.amount;
    const float reach = std::abs(corner.x);
    const float cellReach = std::abs(cell.x);
    switch (paint.pattern) {
    case Pattern::Edge: return cellReach > 1 - amount ? 1 : 0;
    case Pattern::Midrib: return cellReach < amount ? 1 : 0;
    case Pattern::Veins:
        // A vein runs through the middle of each share of the length. The cell decides whether
        // there is one; the corner fades it to 0.4 at the edge.
        return std::abs(glm::fract(cell.y * amount) - 0.5F) < kVeinHalfWidth ? 1 - 0.6F * reach * reach : 0;
    case Pattern::Bands: return InOddStrip(cell.y, amount * 2) ? 0.45F + 0.55F * Mottle(corner * 5.0F, seed) : 0;
    // Judged by the cell, but without grid lines of its own, so patches have the outlines of whole
    // cells.
    case Pattern::Patches: return Mottle(cell * Vec2(0.9F, 2.2F), seed) < amount ? 1 : 0;
    // With an amount of 0.5 the colour is full up to 0.25 from the midrib and gone at 0.65.
    case Pattern::Centre: return 1 - glm::smoothstep(amount * 0.5F, amount * 1.3F, reach);
    case Pattern::Base: return 1 - glm::smoothstep(0.0F, amount, corner.y);
    case Pattern::Tip: return glm::smoothstep(1 - amount, 1.0F, corner.y);
    case Pattern::Marble:
        return 1 - glm::smoothstep(amount - 0.1F, amount + 0.1F, Mottle(corner * Vec2(2.3F, 6.1F), seed));
    case Pattern::Dots:
    case Pattern::Marks: break;
    }
    return 0;
}

void AddStripBorders(std::vector<float>& lines, float strips)
{
    // The ends, 0 and 1, are left to the caller's grid.
    for (int i = 1; i < static_cast<int>(strips); ++i)
        lines.push_back(static_cast<float>(i) / strips);
}

} // namespace

std::vector<float> PatternRows(const std::vector<Paint>& paints)
{
    std::vector<float> lines;
    for (const Paint& paint : paints) {
        if (paint.pattern == Pattern::Bands)
            AddStripBorders(lines, paint.amount * 2);
        for (int i = 0; paint.pattern == Pattern::Veins && i < static_cast<int>(paint.amount); ++i)
            for (const float border : {-kVeinHalfWidth, kVeinHalfWidth})
                lines.push_back((static_cast<float>(i) + 0.5F + border) / paint.amount);
    }
    return lines;
}

std::vector<float> PatternColumns(const std::vector<Paint>& paints)
{
    std::vector<float> lines;
    for (const Paint& paint : paints) {
        if (paint.pattern == Pattern::Edge)
            lines.push_back(1 - paint.amount);
        else if (paint.pattern == Pattern::Midrib)
            lines.push_back(paint.amount);
    }
    return lines;
}

engine::Color PaintAt(const std::vector<Paint>& paints, engine::Color ground, Vec2 corner, Vec2 cell, float seed)
{
    for (const Paint& paint : paints)
        ground = Mix(ground, paint.color, Coverage(paint, corner, cell, seed));
    return ground;
}

} // namespace game
