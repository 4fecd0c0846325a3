/*
 * Works out how much room interface elements want from their content and divides a layout's room
 * among its children. Width and Height descend through nested layouts and scroll views until they
 * reach labels or given sizes; Share starts from those wishes and squeezes, grows or stretches
 * them to the room. The code keeps no state of its own, and in each helper that takes both,
 * sizes[i] belongs to children[i].
 */
#include "engine/ui/Measure.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::Measure {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// The children that a layout places: those that are switched on and do not float.
std::vector<Rect*> ChildrenInLine(const Rect& parent)
{
    std::vector<Rect*> children;
    for (int i = 0; i < parent.entity().ChildCount(); ++i) {
        const Entity& child = parent.entity().Child(i);
        Rect* rect = child.Find<Rect>();
        if (rect && !rect->floating && child.IsActiveSelf())
            children.push_back(rect);
    }
    return children;
}

bool Fits(const Rect& rect, int axis)
{
    return axis == kX ? rect.fitWidth : rect.fitHeight;
}

// The minimum is applied last, so it wins over the maximum: a length of 500 with a maximum of 100
// and a minimum of 150 gives 150.
float Limited(const Rect& rect, int axis, float length)
{
    return std::max(std::min(length, rect.maxSize[axis]), rect.minSize[axis]);
}

/// The length across a row or column of a child that wants `wanted`.
float Across(const Layout& layout, const Rect& child, int axis, float wanted, float room)
{
    const bool fits = Fits(child, axis);
    // A child that fits its content stretches only if the layout says so, and is otherwise cut to
    // the room. One with a given size stretches when that size is 0, and otherwise keeps it even
    // where it is too long.
    const bool stretches = fits ? layout.across == Align::Stretch : child.size[axis] == 0;
    return stretches ? Limited(child, axis, room) : fits ? Limited(child, axis, std::min(wanted, room)) : wanted;
}

/// Takes `excess` from the children that fit their content, the longest first, so that short ones keep their size.
void Squeeze(const std::vector<Rect*>& children, int axis, float excess, std::vector<Vec2>& sizes)
{
    std::vector<std::size_t> yielding;
    float room = -excess;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (Fits(*children[i], axis) && children[i]->grow == 0) {
            yielding.push_back(i);
            room += sizes[i][axis];
        }
    std::ranges::sort(yielding, {}, [&](std::size_t i) { return sizes[i][axis]; });
    auto left = static_cast<float>(yielding.size());
    // Shortest first, each gets at most an equal part of the room left, and what it does not use
    // passes to the longer ones. Lengths of 20, 50 and 90 in a room of 120 become 20, 50 and 50.
    for (const std::size_t i : yielding) {
        sizes[i][axis] = Limited(*children[i], axis, std::min(sizes[i][axis], room / left--));
        room -= sizes[i][axis];
    }
}

void ShareAlong(const Layout& layout, const std::vector<Rect*>& children, int axis, float room,
                std::vector<Vec2>& sizes)
{
    // Growing children divide what the gaps and the others leave. With a room of 310, two gaps of
    // 10 and one fixed child of 80, 210 is spare, so children that grow by 1 and 2 get 70 and 140.
    float spare = room - LengthWithGaps(0, children.size(), layout.spacing);
    float shares = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        shares += children[i]->grow;
        spare -= children[i]->grow > 0 ? 0 : sizes[i][axis];
    }
    if (spare < 0)
        Squeeze(children, axis, -spare, sizes);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->grow > 0)
            sizes[i][axis] = Limited(*children[i], axis, spare * children[i]->grow / shares);
}

/// The widths that the children get, with the heights that they then want.
std::vector<Vec2> ShareWidth(const Layout& layout, const std::vector<Rect*>& children, float room)
{
    const bool row = layout.kind == Layout::Kind::Row;
    std::vector<Vec2> sizes;
    for (const Rect* child : children)
        sizes.emplace_back(row ? Width(*child) : Across(layout, *child, kX, Width(*child), room), 0);
    if (row)
        ShareAlong(layout, children, kX, room, sizes);
    // Heights wait until the widths are settled, as a label squeezed in a row may wrap onto more
    // lines.
    for (std::size_t i = 0; i < children.size(); ++i)
        sizes[i].y = Height(*children[i], sizes[i].x);
    return sizes;
}

float LayoutWidth(const Layout& layout, const std::vector<Rect*>& children)
{
    if (layout.kind == Layout::Kind::Grid) {
        // Without a column count, the grid asks for room for all its children side by side.
        const std::size_t columns = layout.columns > 0 ? layout.columns : children.size();
        return LengthWithGaps(layout.cell.x * static_cast<float>(columns), columns, layout.spacing);
    }
    const bool row = layout.kind == Layout::Kind::Row;
    float width = 0;
    for (const Rect* child : children)
        width = row ? width + Width(*child) : std::max(width, Width(*child));
    return row ? LengthWithGaps(width, children.size(), layout.spacing) : width;
}

float LayoutHeight(const Layout& layout, const std::vector<Rect*>& children, float room)
{
    if (layout.kind == Layout::Kind::Grid) {
        const std::size_t columns = GridColumns(layout, room);
        // Rounds up: 7 children in 3 columns take 3 rows.
        const std::size_t rows = (children.size() + columns - 1) / columns;
        return LengthWithGaps(layout.cell.y * static_cast<float>(rows), rows, layout.spacing);
    }
    const bool row = layout.kind == Layout::Kind::Row;
    float height = 0;
    for (const Vec2& size : ShareWidth(layout, children, room))
        height = row ? std::max(height, size.y) : height + size.y;
    return row ? height : LengthWithGaps(height, children.size(), layout.spacing);
}

float ContentWidth(const Rect& rect)
{
    const Entity& entity = rect.entity();
    if (Label* label = entity.Find<Label>())
        return label->PreferredWidth();
    if (const Layout* layout = entity.Find<Layout>())
        return LayoutWidth(*layout, ChildrenInLine(rect)) + layout->padding.Total().x;
    // A scroll view wants what its content's content wants; the size limits of the content element
    // itself are not applied.
    const ScrollView* view = entity.Find<ScrollView>();
    return view && view->content ? ContentWidth(*view->content) : 0;
}

float ContentHeight(const Rect& rect, float width)
{
    const Entity& entity = rect.entity();
    if (Label* label = entity.Find<Label>())
        return label->PreferredHeight(width);
    if (const Layout* layout = entity.Find<Layout>()) {
        const Vec2 padding = layout->padding.Total();
        return LayoutHeight(*layout, ChildrenInLine(rect), width - padding.x) + padding.y;
    }
    const ScrollView* view = entity.Find<ScrollView>();
    // A view that scrolls sideways lets its content be as wide as it wants, so the height is
    // measured at that width and not at the view's.
    return view && view->content ? ContentHeight(*view->content, view->horizontal ? Width(*view->content) : width) : 0;
}

} // namespace

float Width(const Rect& rect, float span)
{
    // Without fitting, size.x is added to the span: anchors 300 apart and a size of -20 give 280.
    return Limited(rect, kX, rect.fitWidth ? ContentWidth(rect) : span + rect.size.x);
}

float Height(const Rect& rect, float width, float span)
{
    return Limited(rect, kY, rect.fitHeight ? ContentHeight(rect, width) : span + rect.size.y);
}

std::vector<Vec2> Share(const Layout& layout, const std::vector<Rect*>& children, Vec2 room)
{
    std::vector<Vec2> sizes = ShareWidth(layout, children, room.x);
    // ShareWidth has only found the heights that the children want; the height of the room comes
    // into play here.
    if (layout.kind == Layout::Kind::Column)
        ShareAlong(layout, children, kY, room.y, sizes);
    else
        for (std::size_t i = 0; i < children.size(); ++i)
            sizes[i].y = Across(layout, *children[i], kY, sizes[i].y, room.y);
    return sizes;
}

int GridColumns(const Layout& layout, float roomWidth)
{
    constexpr float kRoundingSlack = 0.01F;
    // One gap is added to the room because n columns have n - 1 gaps: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The slack keeps an exact fit from being rounded down to one
    // column fewer.
    const float fitting =
        (roomWidth + layout.spacing + kRoundingSlack) / std::max(layout.cell.x + layout.spacing, 1.0F);
    return layout.columns > 0 ? layout.columns : std::max(static_cast<int>(fitting), 1);
}

float LengthWithGaps(float sum, std::size_t count, float spacing)
{
    // The count is unsigned, so for 0 the subtraction would wrap round to a huge number.
    return count == 0 ? 0 : sum + spacing * static_cast<float>(count - 1);
}

} // namespace engine::Measure
