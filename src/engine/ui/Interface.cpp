/*
 * Walks the canvases from back to front, and in each the tree of Rects with parents before
 * children, handing every visible element to a visitor. A Brush goes down the tree by value,
 * gathering placement, clip, tint and fade, so that siblings do not affect each other. Hit tests,
 * covered areas and the frame's drawing are all visitors of this one walk, which keeps what is hit
 * in step with what is drawn. Nested canvases are walked on their own, in the place that their
 * order gives them.
 */
#include "engine/ui/Interface.h"

#include "engine/input/Bubbling.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PaintList.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Visual.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

/// How far outside an element its shadow may still show, in reference units.
constexpr float kShadowReach = 48;

// Hitting leaves out tint, zoom and fade, so an element drawn larger for a moment keeps the same
// pointer area. Opacity counts for both: what has faded to nothing cannot be hit.
enum class Purpose { Hitting, Drawing };

float OwnAlpha(const Entity& entity)
{
    const Opacity* opacity = entity.Find<Opacity>();
    return opacity ? Clamp01(opacity->alpha) : 1;
}

/// The fade that an element gives its descendants, toward the sides of their clip.
Fade FadeWithin(const Brush& brush, const Insets& lengths)
{
    const float scale = brush.toScreen.Scale();
    return {brush.clip, {lengths.left * scale, lengths.top * scale, lengths.right * scale, lengths.bottom * scale}};
}

/// Visits an element that has been laid out and its descendants, back to front, leaving out what cannot be seen.
template <typename Visit>
void Walk(Rect& rect, Purpose purpose, Brush brush, const Visit& visit)
{
    const Vec2 size = Arrangement::SizeOf(rect);
    brush.tint.a *= OwnAlpha(rect.entity());
    if (purpose == Purpose::Drawing) {
        brush.tint = brush.tint * rect.tint;
        // The shift keeps the zoom about the middle: 100 units wide at a zoom of 1.1, the element
        // moves by -5 and spans -5 to 105. Its children inherit the zoom.
        if (rect.zoom != 1)
            brush.toScreen = brush.toScreen * Placement::Posed(size * (1 - rect.zoom) / 2.0F, 0, Vec2(rect.zoom));
    }
    // A zero alpha is multiplied into everything below, so the whole branch can be left out.
    if (brush.tint.a <= 0 || brush.toScreen.IsFlat())
        return;
    visit(rect, size, brush);

    // Narrowed only after the visit: an element clips its descendants, not itself.
    if (rect.clips)
        brush.clip = brush.clip.Within(brush.toScreen.Apply(Area{Vec2(0), size}));
    // Must follow the narrowing of the clip, since the fade is measured from the clip's edges. It
    // replaces a fade from further up rather than adding to it.
    if (purpose == Purpose::Drawing && rect.fade != Insets{})
        brush.fade = FadeWithin(brush, rect.fade);
    for (Rect* child : Arrangement::PlaceChildren(rect)) {
        if (child->entity().Find<Canvas>())
            continue;
        Brush inner = brush;
        inner.toScreen = brush.toScreen * Arrangement::ToParent(*child);
        Walk(*child, purpose, inner, visit);
    }
}

Area WholeScreen()
{
    return {Vec2(0), Vec2(Screen::Size())};
}

template <typename Visit>
void WalkCanvases(const std::vector<Canvas*>& canvases, Purpose purpose, const Visit& visit)
{
    for (const Canvas* canvas : canvases) {
        Rect* root = canvas->entity().Find<Rect>();
        if (!root)
            continue;
        Brush brush{.toScreen = Arrangement::Resolve(*root), .clip = WholeScreen()};
        // A nested canvas starts with the whole screen as its clip and a fresh tint, but still
        // fades with its ancestors: two of them at 0.5 leave it 0.25.
        for (const Entity* above = canvas->entity().Parent(); above; above = above->Parent())
            brush.tint.a *= OwnAlpha(*above);
        Walk(*root, purpose, brush, visit);
    }
}

} // namespace

std::vector<Entity*> Interface::Raycast(Vec2 screenPoint) const
{
    std::vector<Entity*> hits;
    WalkCanvases(SortedCanvases(), Purpose::Hitting, [&](const Rect& rect, Vec2 size, const Brush& brush) {
        // The point is taken back into the element's own units, so a turned element is hit by its
        // true shape and not by the box round it.
        if (rect.blocksPointer && brush.clip.Contains(screenPoint) &&
            Area{Vec2(0), size}.Contains(brush.toScreen.Undo(screenPoint)))
            hits.push_back(&rect.entity());
    });
    std::ranges::reverse(hits);
    return hits;
}

std::vector<Interface::Covered> Interface::Blocking() const
{
    std::vector<Covered> covered;
    WalkCanvases(SortedCanvases(), Purpose::Hitting, [&](const Rect& rect, Vec2 size, const Brush& brush) {
        if (!rect.blocksPointer)
            return;
        // This box can be larger than the shape that Raycast tests, when the element is turned.
        // The entries stay back to front, so the last one to hold a point is the topmost.
        if (const Area area = brush.toScreen.Apply(Area{Vec2(0), size}).Within(brush.clip); !area.IsEmpty())
            covered.push_back({&rect.entity(), area});
    });
    return covered;
}

Entity* Interface::HitAt(Vec2 screenPoint) const
{
    const std::vector<Entity*> hits = Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Area> Interface::CoveredAreas(int order) const
{
    constexpr float kOpaque = 0.5F;
    std::vector<Canvas*> above = SortedCanvases();
    std::erase_if(
        above, [&](const Canvas* canvas) { return canvas->space != Canvas::Space::Screen || canvas->order <= order; });
    std::vector<Area> covered;
    WalkCanvases(above, Purpose::Drawing, [&](const Rect& rect, Vec2 size, const Brush& brush) {
        const Panel* panel = rect.entity().Find<Panel>();
        // Needs the walk for drawing, which carries the tint: a panel of alpha 0.9 under a tint of
        // 0.5 comes to 0.45 and does not count. An element that blocks the pointer counts however
        // pale it is, short of invisible.
        if (!(rect.blocksPointer || (panel && panel->IsEnabled() && brush.tint.a * panel->color.a >= kOpaque)))
            return;
        if (const Area area = brush.toScreen.Apply(Area{Vec2(0), size}).Within(brush.clip); !area.IsEmpty())
            covered.push_back(area);
    });
    return covered;
}

Entity* Interface::Selected() const
{
    return selected.Get();
}

void Interface::Select(Entity* element)
{
    selected = element;
}

void Interface::SendPointerEnter(Entity& element)
{
    Deliver(element, &IPointerListener::OnPointerEnter, {});
}

void Interface::SendPointerExit(Entity& element)
{
    Deliver(element, &IPointerListener::OnPointerExit, {});
}

void Interface::Record(PaintList& list) const
{
    const Area screen = WholeScreen();
    WalkCanvases(SortedCanvases(), Purpose::Drawing, [&](const Rect& rect, Vec2 size, const Brush& brush) {
        // What is scrolled out of sight costs nothing, and its lazy pictures are not asked for.
        if (brush.clip != screen &&
            brush.toScreen.Apply(Area{Vec2(0), size}.Grown(kShadowReach)).Within(brush.clip).IsEmpty())
            return;
        for (Visual* visual : rect.entity().FindAll<Visual>())
            if (visual->IsEnabled()) {
                // Set anew for each visual, because Paint may change the brush, as
                // InterfaceParticles does.
                list.brush = brush;
                visual->Paint(list, size);
            }
    });
}

std::vector<Canvas*> Interface::SortedCanvases() const
{
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& canvas : canvases)
        sorted.push_back(&*canvas);
    // Of the world canvases of one order, the farther is drawn first, so the nearer covers it where two meet; they go
    // before the screen canvases of that order.
    const std::optional<View> view = Camera::Main ? std::optional(Camera::Main->GetView()) : std::nullopt;
    // Depth is negated to sort the farther first: 30 and 10 become -30 and -10. Screen canvases
    // get the largest float and so follow the world canvases of their order.
    const auto depth = [&](const Canvas* canvas) {
        if (canvas->space != Canvas::Space::World)
            return std::numeric_limits<float>::max();
        const Entity& by = canvas->depthOf ? *canvas->depthOf : canvas->entity();
        return view ? -view->ToScreen(by.Position()).z : 0.0F;
    };
    // Stable, so that canvases with equal keys keep the order of the list and do not change places
    // from frame to frame.
    std::ranges::stable_sort(sorted, {}, [&](const Canvas* canvas) { return std::pair(canvas->order, depth(canvas)); });
    return sorted;
}

} // namespace engine
