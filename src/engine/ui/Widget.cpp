// Placing, sizing and styling. WidgetParts.cpp makes the children.
#include "engine/ui/Widget.h"

#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

// Sets one side, 0 for width and 1 for height, and leaves the other as it was. For kFit the size
// is 0 and the flag tells that the content decides.
void SetLength(Rect& rect, int axis, float length)
{
    (axis == 0 ? rect.fitWidth : rect.fitHeight) = length == kFit;
    rect.size[axis] = length == kFit ? 0 : length;
    // Brings the two anchors together at the pivot's share between them, so the length no longer
    // depends on the parent's: anchors 0 and 1 with pivot 0.5 both become 0.5.
    rect.anchorMin[axis] = rect.anchorMax[axis] = glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot)[axis];
}

/// Gives the element a layout of that kind. On the first, a side that has no length of its own starts to fit the
/// children.
Layout& LayOut(Entity& entity, Layout::Kind kind, float spacing)
{
    Rect& rect = entity.Get<Rect>();
    // A stretched side also has size 0, but its anchors differ, so it keeps following the parent.
    // Once a layout exists the flags are left alone, and lengths set since then survive another
    // Row, Column or Grid.
    if (!entity.Find<Layout>()) {
        rect.fitWidth = rect.size.x == 0 && rect.anchorMin.x == rect.anchorMax.x;
        rect.fitHeight = rect.size.y == 0 && rect.anchorMin.y == rect.anchorMax.y;
    }
    Layout& layout = entity.GetOrAdd<Layout>();
    layout.kind = kind;
    layout.spacing = spacing;
    return layout;
}

} // namespace

// The function keeps its own text and copies it into the label, so one caption can be applied
// several times.
Caption::Caption(std::string text) : apply([text = std::move(text)](Label& label) { label.text = text; }) {}

Widget::Widget(Entity& entity) : target(&entity)
{
    // The Rect must exist before Fill, which looks it up. An entity that already has one keeps its
    // placement.
    if (!entity.Find<Rect>()) {
        entity.Add<Rect>();
        Fill();
    }
}

Widget Widget::ScreenCanvas(Entity& parent, std::string name, int order)
{
    const Widget canvas(parent.AddChild(std::move(name)));
    canvas.Add<Canvas>(order);
    return canvas;
}

Widget Widget::WorldCanvas(Entity& parent, std::string name, float worldUnit, int order)
{
    const Widget canvas(parent.AddChild(std::move(name)));
    // Size(0, 0) undoes the filling that the constructor set up for the new child: the anchors
    // meet in the middle.
    canvas.Size(0, 0).Add<Canvas>(order, Canvas::Space::World).worldUnit = worldUnit;
    return canvas;
}

Widget Widget::At(Anchor anchor, float x, float y) const
{
    const int index = static_cast<int>(anchor);
    Rect& rect = Get<Rect>();
    // Depends on the order of the Anchor enum, three to a line from the top. TopRight is 2, which
    // gives (2, 2) / 2 = (1, 1); Left is 3, which gives (0, 1) / 2 = (0, 0.5).
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(index % 3, 2 - index / 3) / 2.0F;
    target->SetLocalPosition({x, y, 0});
    return Floating();
}

Widget Widget::Pivot(float x, float y) const
{
    Get<Rect>().pivot = {x, y};
    return *this;
}

Widget Widget::Width(float width) const
{
    SetLength(Get<Rect>(), 0, width);
    return *this;
}

Widget Widget::Height(float height) const
{
    SetLength(Get<Rect>(), 1, height);
    return *this;
}

Widget Widget::MinSize(float width, float height) const
{
    Get<Rect>().minSize = {width, height};
    return *this;
}

Widget Widget::MaxWidth(float width) const
{
    Get<Rect>().maxSize.x = width;
    return *this;
}

Widget Widget::MaxHeight(float height) const
{
    Get<Rect>().maxSize.y = height;
    return *this;
}

Widget Widget::Fill(Insets margins) const
{
    Rect& rect = Get<Rect>();
    rect.anchorMin = Vec2(0);
    rect.anchorMax = Vec2(1);
    rect.pivot = Vec2(0.5F);
    // With the anchors at the parent's corners, size is what is added to the parent's, hence the
    // minus sign.
    rect.size = -margins.Total();
    rect.fitWidth = rect.fitHeight = false;
    // Uneven margins move the centre by half their difference: left 20 and right 10 shift it 5 to
    // the right.
    target->SetLocalPosition(Vec3(margins.left - margins.right, margins.bottom - margins.top, 0) / 2.0F);
    return Floating();
}

Widget Widget::Grow(float share) const
{
    Get<Rect>().grow = share;
    return *this;
}

Widget Widget::Floating() const
{
    Get<Rect>().floating = true;
    return *this;
}

Widget Widget::Turned(float degrees) const
{
    target->SetLocalEuler({0, 0, degrees});
    return *this;
}

Widget Widget::Row(float spacing, Align along, Align across) const
{
    Layout& layout = LayOut(*target, Layout::Kind::Row, spacing);
    layout.along = along;
    layout.across = across;
    return *this;
}

Widget Widget::Column(float spacing, Align along, Align across) const
{
    // Row sets up the layout and the alignments; just the direction is then replaced.
    Row(spacing, along, across).Get<Layout>().kind = Layout::Kind::Column;
    return *this;
}

Widget Widget::Grid(Vec2 cell, float spacing, int columns) const
{
    Layout& layout = LayOut(*target, Layout::Kind::Grid, spacing);
    layout.cell = cell;
    layout.columns = columns;
    layout.along = Align::Center;
    return *this;
}

Widget Widget::Padding(Insets padding) const
{
    // Find looks at this element alone, where Get could return a child's layout and pad that. An
    // existing row or grid keeps its kind, and a later Row keeps the padding.
    if (!target->Find<Layout>())
        Column();
    Get<Layout>().padding = padding;
    return *this;
}

Widget Widget::Named(std::string name) const
{
    target->name = std::move(name);
    return *this;
}

Widget Widget::OnLayer(Layer layer) const
{
    // Inactive elements are included, so a hidden one is on the right layer when it is shown.
    // Entities without a Rect are left as they are.
    for (const Rect* rect : target->FindAllInChildren<Rect>(Search::IncludeInactive))
        rect->entity().layer = layer;
    return *this;
}

Widget Widget::Hidden() const
{
    target->SetActive(false);
    return *this;
}

Widget Widget::Alpha(float alpha) const
{
    target->GetOrAdd<Opacity>().alpha = alpha;
    return *this;
}

Widget Widget::Tint(Tone tone) const
{
    // Get also searches below, so tinting a bare group colours the first Visual found inside it.
    Get<Visual>().color = tone.color;
    return *this;
}

Widget Widget::Radius(float radius) const
{
    // A picture counts only on the element itself. Otherwise the first Panel here or below is
    // changed, and Get throws if there is none.
    if (Picture* picture = target->Find<Picture>())
        picture->radius = radius;
    else
        Get<Panel>().style.radius = radius;
    return *this;
}

Widget Widget::BlocksPointer(bool blocks) const
{
    Get<Rect>().blocksPointer = blocks;
    return *this;
}

Widget Widget::Clipped() const
{
    Get<Rect>().clips = true;
    return *this;
}

Widget Widget::Clickable() const
{
    // GetOrAdd keeps a repeated call from adding a second Button.
    target->GetOrAdd<Button>();
    return BlocksPointer();
}

Widget Widget::FontSize(float size) const
{
    Get<Label>().style.size = size;
    return *this;
}

Widget Widget::Aligned(TextAlign horizontal, Align vertical) const
{
    // Called on a button, this reaches the label of its caption.
    Get<Label>().style.align = horizontal;
    Get<Label>().vertical = vertical;
    return *this;
}

Widget Widget::OneLine() const
{
    Get<Label>().style.wrap = false;
    return *this;
}

} // namespace engine
