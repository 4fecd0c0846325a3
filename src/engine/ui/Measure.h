#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Layout;
class Rect;

/// How much room elements want, and how much a layout gives them. Widths come first, as heights depend on them.
namespace Measure {

/// `span` is the distance between the element's anchors.
float Width(const Rect& rect, float span = 0);
float Height(const Rect& rect, float width, float span = 0);

/// The sizes of a row's or a column's children in that much room.
std::vector<Vec2> Share(const Layout& layout, const std::vector<Rect*>& children, Vec2 room);
int GridColumns(const Layout& layout, float roomWidth);
/// Of so many things with gaps between them, whose own lengths add up to `sum`.
float LengthWithGaps(float sum, std::size_t count, float spacing);

} // namespace Measure
} // namespace engine
