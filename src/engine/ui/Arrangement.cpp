/*
 * Computes the slot of an element, which is its rectangle in its parent's units with y up, and the
 * placement that takes its own units to the screen. Resolve climbs to the root first and lays out
 * on the way back, because a slot depends on the size of the parent. PlaceChildren goes one level
 * down from an element that already has its slot. Slots are stored in the Rects, so SizeOf and
 * ToParent give the result of the latest layout.
 */
#include "engine/ui/Arrangement.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Measure.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

const Canvas* WorldCanvasOf(const Rect& rect)
{
    const Canvas* canvas = rect.entity().Find<Canvas>();
    return canvas && canvas->space == Canvas::Space::World ? canvas : nullptr;
}

/// The share of the spare room that comes before what is aligned.
float Lead(Align align)
{
    return align == Align::Start ? 0.0F : align == Align::End ? 1.0F : 0.5F;
}

/// Layouts count downward from the corner inside their padding.
Area FromTopLeft(const Layout& layout, Vec2 parentSize, Vec2 offset, Vec2 size)
{
    // In a parent 100 high with a top padding of 10, a child 30 high at offset 20 gets 100 - 10 -
    // 20 - 30 = 40 as its lower edge and 70 as its upper.
    const Vec2 min{layout.padding.left + offset.x, parentSize.y - layout.padding.top - offset.y - size.y};
    return {min, min + size};
}

} // namespace

Placement Arrangement::Resolve(Rect& rect)
{
    if (const Canvas* canvas = WorldCanvasOf(rect))
        return ResolveInWorld(rect, canvas->worldUnit);
    Rect* parent = ParentOf(rect);
    if (!parent) {
        PlaceAtAnchors(rect, Vec2(Screen::Size()) / Canvas::PixelsPerUnit());
        return ScreenPlacement() * ToParent(rect);
    }
    const Placement parentToScreen = Resolve(*parent);
    // Inside a layout the slot depends on the siblings, so all of them are placed together. The
    // element is passed along so that it gets a slot even while inactive.
    if (rect.floating || !parent->entity().Find<Layout>())
        PlaceAtAnchors(rect, SizeOf(*parent));
    else
        PlaceChildren(*parent, &rect);
    return parentToScreen * ToParent(rect);
}

Placement Arrangement::ResolveInWorld(Rect& rect, float worldUnit)
{
    PlaceAtAnchors(rect, Vec2(0));
    // A scale of 0 shrinks the canvas to a point, so nothing of it shows.
    const Placement unseen = Placement::Posed(Vec2(0), 0, Vec2(0));
    if (!Camera::Main)
        return unseen;
    const View view = Camera::Main->GetView();
    const Vec3 point = view.ToScreen(rect.entity().Position());
    // Rejected before the division by depth below.
    if (point.z < View::kNearPlane)
        return unseen;
    // Perspective makes a unit smaller with distance: a worldUnit of 0.01 at focal length 1000 and
    // depth 5 gives 2 pixels.
    const float unit = worldUnit > 0 ? worldUnit * view.FocalLength() / point.z : Canvas::PixelsPerUnit();
    // The shift by the pivot applies first, in the canvas's own units, so that the pivot lands on
    // the projected point.
    return Placement::Posed(point, 0, glm::abs(Vec2(rect.entity().Scale())) * unit) *
           Placement::Moved(-rect.pivot * SizeOf(rect));
}

std::vector<Rect*> Arrangement::PlaceChildren(Rect& parent, const Rect* also)
{
    const Layout* layout = parent.entity().Find<Layout>();
    std::vector<Rect*> children;
    std::vector<Rect*> inLine;
    for (int i = 0; i < parent.entity().ChildCount(); ++i) {
        const Entity& child = parent.entity().Child(i);
        Rect* rect = child.IsActiveSelf() || (also && &also->entity() == &child) ? child.Find<Rect>() : nullptr;
        if (!rect)
            continue;
        children.push_back(rect);
        // Floating children take no room in the layout and go by their anchors, but they are
        // returned with the rest in sibling order.
        if (layout && !rect->floating)
            inLine.push_back(rect);
        else
            PlaceAtAnchors(*rect, SizeOf(parent));
    }
    if (layout)
        (layout->kind == Layout::Kind::Grid ? PlaceInGrid : PlaceInLine)(*layout, inLine, SizeOf(parent));
    return children;
}

Vec2 Arrangement::SizeOf(const Rect& rect)
{
    return rect.slot.Size();
}

Placement Arrangement::ToParent(const Rect& rect)
{
    const Entity& entity = rect.entity();
    const Vec2 pivot = rect.pivot * SizeOf(rect);
    // The flattened axes of the rotation, so that a turn about y shows as a card flipping over.
    const Quat turn = entity.LocalRotation();
    const Vec3 scale = entity.LocalScale();
    // Turned 60 degrees about y, the x axis keeps half its length, and beyond 90 degrees it points
    // the other way.
    const Placement pose{Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y,
                         rect.slot.min + pivot + Vec2(entity.LocalPosition())};
    // Moving the pivot to the origin first makes the element turn and scale about it.
    return pose * Placement::Moved(-pivot);
}

Rect* Arrangement::ParentOf(const Rect& rect)
{
    const Entity* parent = rect.entity().Parent();
    // A world canvas is a root even when its entity sits under another element.
    return parent && !WorldCanvasOf(rect) ? parent->Find<Rect>() : nullptr;
}

Placement Arrangement::ScreenPlacement()
{
    return Placement::Posed(Vec2(0), 0, Vec2(Canvas::PixelsPerUnit()));
}

void Arrangement::PlaceAtAnchors(Rect& rect, Vec2 parentSize)
{
    const Vec2 span = (rect.anchorMax - rect.anchorMin) * parentSize;
    // The width comes first because the height is measured for it.
    const float width = Measure::Width(rect, span.x);
    const Vec2 size{width, Measure::Height(rect, width, span.y)};
    // The pivot divides the difference between span and size: a span of 100, a size of 60 and a
    // pivot of 0.5 leave 20 before the element. Where the anchors coincide the span is 0, and the
    // pivot lies on the anchor.
    const Vec2 min = rect.anchorMin * parentSize + (span - size) * rect.pivot;
    rect.slot = {min, min + size};
}

void Arrangement::PlaceInLine(const Layout& layout, const std::vector<Rect*>& children, Vec2 size)
{
    const int along = layout.kind == Layout::Kind::Row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 room = glm::max(size - layout.padding.Total(), Vec2(0));
    const std::vector<Vec2> sizes = Measure::Share(layout, children, room);
    float used = Measure::LengthWithGaps(0, sizes.size(), layout.spacing);
    for (const Vec2& childSize : sizes)
        used += childSize[along];

    Vec2 offset{0};
    // With room for 300, 200 used and centering, the first child starts at 50. Children that need
    // 400 start at -50 and stick out equally at both ends.
    offset[along] = (room[along] - used) * Lead(layout.along);
    for (std::size_t i = 0; i < children.size(); ++i) {
        offset[across] = (room[across] - sizes[i][across]) * Lead(layout.across);
        children[i]->slot = FromTopLeft(layout, size, offset, sizes[i]);
        offset[along] += sizes[i][along] + layout.spacing;
    }
}

void Arrangement::PlaceInGrid(const Layout& layout, const std::vector<Rect*>& children, Vec2 size)
{
    const float room = size.x - layout.padding.Total().x;
    const std::size_t columns = Measure::GridColumns(layout, room);
    // Counts full rows even when there are fewer children, so a short last row lines up with the
    // columns above it.
    const float used = Measure::LengthWithGaps(layout.cell.x * static_cast<float>(columns), columns, layout.spacing);
    // Only the horizontal spare room is shared out; rows start at the top padding.
    const Vec2 first{(room - used) * Lead(layout.along), 0};
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Fills row by row: with 3 columns, the child at index 4 goes to column 1 of row 1, both
        // counted from 0.
        const Vec2 cell(i % columns, i / columns);
        children[i]->slot = FromTopLeft(layout, size, first + cell * (layout.cell + layout.spacing), layout.cell);
    }
}

} // namespace engine
