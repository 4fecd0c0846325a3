/*
 * Describes a blade as a grid of places, across from -1 to 1 and along from 0 to 1, and maps
 * places to points in space. The constructor cuts the rows and columns to suit the patterns,
 * splits and holes. Place then gives a grid vertex its place, moved for teeth and split lips, and
 * Point bends any place into the blade's final form. Points depend on the mood, which varies the
 * wave, twist and curl.
 */
#include "game/foundation/assets/growth/BladeSurface.h"

#include "game/foundation/assets/growth/BladePaint.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kFirstSplit = 0.27F;
constexpr float kLastSplit = 0.86F;
constexpr float kSplitGap = 0.17F; ///< Half the gap at the edge, as a share of the distance between splits.
constexpr float kHoleStart = 0.07F;
constexpr float kNearestLine = 0.035F;

float Share(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Adds an even grid line unless one that a pattern needs is already close to it.
void AddUnlessNear(std::vector<float>& lines, float line)
{
    if (std::ranges::none_of(lines, [line](float other) { return std::abs(other - line) < kNearestLine; }))
        lines.push_back(line);
}

} // namespace

BladeSurface::BladeSurface(const Blade& blade, float length, float mood) : blade(blade), length(length), mood(mood)
{
    CutRows();
    CutColumns();
}

void BladeSurface::CutRows()
{
    std::vector<float> lines = PatternRows(blade.paints);
    // Pattern lines and both ends go in unconditionally; the even lines added later give way to
    // them.
    lines.insert(lines.end(), {0, 1});
    // With 5 splits they lie 0.1475 apart. The max avoids a division by zero when there is a
    // single split.
    const float spacing = (kLastSplit - kFirstSplit) / static_cast<float>(std::max(blade.splits - 1, 1));
    std::vector<float> splits;
    for (int i = 0; i < blade.splits; ++i)
        splits.push_back(kFirstSplit + spacing * static_cast<float>(i));
    // On a split blade the even lines stop short of the first split; from there on, the splits set
    // the rows.
    for (int i = 1; i < blade.rows; ++i)
        if (const float line = Share(i, blade.rows); splits.empty() || line < kFirstSplit - kNearestLine)
            AddUnlessNear(lines, line);
    for (const float split : splits) {
        // Two rows at the same height, the lower and upper lip of the split. MakeSheet leaves out
        // the strip between them.
        rows.insert(rows.end(), {{split, -1}, {split, 1}});
        // One row midway to the next split gives the finger its full width between the lips.
        AddUnlessNear(lines, split + spacing / 2 < 1 ? split + spacing / 2 : 1);
    }
    for (const float line : lines)
        rows.push_back({line});
    // Stable, because the lips of a split have equal heights and the lower one must stay first.
    std::ranges::stable_sort(rows, {}, &Row::along);
}

void BladeSurface::CutColumns()
{
    std::vector<float> half = PatternColumns(blade.paints);
    half.push_back(1);
    if (blade.splits > 0) {
        const float start = 1 - blade.splitDepth;
        // Columns where the split begins and halfway to the edge, and one inside the hole. With a
        // depth of 0.6 they are 0.4, 0.7 and 0.2.
        AddUnlessNear(half, start);
        AddUnlessNear(half, (start + 1) / 2);
        if (blade.holes)
            AddUnlessNear(half, start / 2);
    }
    for (int i = 1; i < blade.columns; ++i)
        AddUnlessNear(half, Share(i, blade.columns));
    columns = {0};
    // Mirrored about the midrib, which has the single column 0.
    for (const float line : half)
        columns.insert(columns.end(), {line, -line});
    std::ranges::sort(columns);
}

float BladeSurface::SplitOpening(float across) const
{
    const float start = 1 - blade.splitDepth;
    if (across > start)
        return std::sqrt((across - start) / blade.splitDepth);
    // Columns at the midrib and at the start of the split stay closed, so the hole is bounded on
    // both sides.
    const bool inHole = blade.holes && across > kHoleStart && across < start - kNearestLine;
    return inHole ? 1.2F : 0;
}

Vec2 BladeSurface::Place(std::size_t row, std::size_t column) const
{
    Vec2 place(columns[column], rows[row].along);
    const bool onEdge = column == 0 || column + 1 == columns.size();
    if (rows[row].split != 0) {
        const float spacing = (kLastSplit - kFirstSplit) / static_cast<float>(std::max(blade.splits - 1, 1));
        // The sign of the row parts the lips: the lower one moves towards the base, the upper one
        // towards the tip.
        place.y += rows[row].split * kSplitGap * spacing * SplitOpening(std::abs(place.x));
        // Drawing the lips back rounds off the fingers between the splits.
        if (onEdge)
            place.x *= rows[row].split < 0 ? 0.97F : 0.88F;
    } else if (row % 2 == 0) {
        // Every other row is drawn in, most at the edge, which makes a zigzag: with teeth of 0.1
        // the edge moves to 0.9, but 0.5 only to 0.475.
        place.x *= 1 - blade.teeth * std::abs(place.x);
    }
    return place;
}

Vec3 BladeSurface::Point(Vec2 place, float side) const
{
    // Of the outline's values, x and z are how far forward the midrib and the edge lie, and y is
    // the width there; a negative width counts as 0.
    const Vec3 vein = blade.outline.At(place.y);
    const float reach = std::abs(place.x);
    const float halfWidth = blade.width / 2;
    const float out = std::max(vein.y, 0.0F) * place.x;
    const float forward = glm::mix(vein.x, vein.z, reach);

    float height = halfWidth * (blade.fold * std::abs(out) + blade.cup * out * out);
    height += blade.wave * halfWidth * out * reach * std::sin(place.y * 19 + mood * 3);
    const float plumpness = std::max(vein.y, 0.0F) * (1 - reach * reach);
    // The upper face rises by 0.3 of the thickness and the lower sinks by 0.7. Both shares shrink
    // to nothing at a reach of 1, where the faces meet.
    height += blade.thickness * plumpness * (side > 0 ? 0.3F : -0.7F);

    // The cross-section turns further the farther forward it lies, to either side depending on the
    // sign of the mood.
    const float twist = glm::radians(blade.twist) * mood * forward;
    const Vec2 section(out * halfWidth * std::cos(twist) - height * std::sin(twist),
                       out * halfWidth * std::sin(twist) + height * std::cos(twist));
    const float curl = glm::radians(blade.curl) * (1 + mood * 0.25F);
    // An almost straight blade is laid out flat, as the radius below would grow without limit.
    if (std::abs(curl) < 0.01F)
        return {section.x, section.y, forward * length};
    // Bends the length into an arc, downwards for a positive curl. At 90 degrees and mood 0 the
    // radius is 0.637 lengths, and a tip at forward 1 ends that far ahead and that far down.
    const float radius = length / curl;
    const float arc = curl * forward;
    return {section.x, (radius + section.y) * std::cos(arc) - radius, (radius + section.y) * std::sin(arc)};
}

} // namespace game
