/*
 * Scrolls by moving the content's local position, which is itself the record of the offset. Direct
 * changes and the late update both go through MoveTo, which clamps the offset and sets the fades.
 * The wheel and the end of a drag only feed the glide, which the late update spends frame by
 * frame; SetOffset cancels it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Reference units for each notch of the wheel.
constexpr float kWheelStep = 110;
/// Per second: how quickly a glide dies away.
constexpr float kGlideRate = 12;
// The thumb's, in reference units.
constexpr float kShortestThumb = 40;
constexpr float kThumbMargin = 16;
constexpr float kThumbInset = 4;

} // namespace

float ScrollView::Offset() const
{
    // With y up, later content comes into view by moving up, or left when horizontal.
    const Vec3 position = content->entity().LocalPosition();
    return horizontal ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset)
{
    glide = 0;
    MoveTo(offset, Range());
}

float ScrollView::Range() const
{
    return std::max(content->Size()[horizontal ? 0 : 1] - ViewportLength(), 0.0F);
}

void ScrollView::Reveal(Entity& element)
{
    const auto [begin, end] = SpanOf(element);
    // The beginning is applied last, so it wins for an element longer than the viewport. With a
    // viewport of 300 at offset 0, a span of 350 to 400 scrolls to 100.
    SetOffset(std::min(std::max(Offset(), end - ViewportLength()), begin));
}

void ScrollView::CenterOn(Entity& element)
{
    const auto [begin, end] = SpanOf(element);
    SetOffset((begin + end - ViewportLength()) / 2);
}

void ScrollView::OnPointerDrag(const PointerEvent& event)
{
    // With nothing to scroll, a slightly shaky click on an item stays a click.
    event.passedOn = Range() <= 0;
    const Placement toScreen = entity().Get<Rect>().ToScreen();
    const Vec2 moved = toScreen.Undo(event.position) - toScreen.Undo(event.position - event.delta);
    const float distance = horizontal ? -moved.x : moved.y;
    SetOffset(Offset() + distance);
    dragSpeed = Time::Delta() > 0 ? distance / Time::Delta() : 0;
}

void ScrollView::OnPointerDragEnd(const PointerEvent&)
{
    // A speed that dies away at this rate covers speed / rate in all: 1200 units per second coast
    // 100.
    glide = dragSpeed / kGlideRate;
}

void ScrollView::OnPointerScroll(const PointerEvent& event)
{
    glide += kWheelStep * ((horizontal ? event.scroll.x : 0) - event.scroll.y);
}

void ScrollView::OnLateUpdate()
{
    // Exponential decay keeps the glide independent of the frame rate: at 60 frames per second,
    // each frame spends about 18% of what is left.
    const float left = std::exp(-kGlideRate * Time::Delta());
    const float range = Range();
    MoveTo(Offset() + glide * (1 - left), range);
    // Tested after the move, so that a glide can leave an end but stops on reaching one.
    glide = Offset() > 0 && Offset() < range ? glide * left : 0;
    // A pointer held still before its release loses the fling.
    dragSpeed *= left;
    if (thumb)
        ShowThumb(range);
}

void ScrollView::MoveTo(float offset, float range)
{
    offset = std::clamp(offset, 0.0F, range);
    content->entity().SetLocalPosition(horizontal ? Vec3(-offset, 0, 0) : Vec3(0, offset, 0));
    ShowFades(offset, range);
}

void ScrollView::ShowThumb(float range)
{
    thumb->entity().SetActive(range >= 1);
    if (range < 1)
        return;
    const float viewport = ViewportLength();
    const float track = viewport - 2 * kThumbMargin;
    // A viewport and a range of 400 give a track of 368 and a thumb of 184, which starts at 108
    // for an offset of 200.
    const float length = std::max(track * viewport / (viewport + range), kShortestThumb);
    const float start = kThumbMargin + (track - length) * Offset() / range;
    thumb->size[horizontal ? 0 : 1] = length;
    thumb->entity().SetLocalPosition(horizontal ? Vec3(start, kThumbInset, 0) : Vec3(-kThumbInset, -start, 0));
}

void ScrollView::ShowFades(float offset, float range)
{
    // Each fade grows as the content leaves that end, so that none appears all at once.
    const float start = std::min(offset, fadeLength);
    const float end = std::min(range - offset, fadeLength);
    content->fade = horizontal ? Insets{.left = start, .right = end} : Insets{.top = start, .bottom = end};
}

float ScrollView::ViewportLength() const
{
    return entity().Get<Rect>().Size()[horizontal ? 0 : 1];
}

std::pair<float, float> ScrollView::SpanOf(Entity& element) const
{
    // Not by way of the screen: the view may be scaled to nothing while its window pops in.
    Rect& rect = element.Get<Rect>();
    const Vec2 size = rect.Size();
    Placement toContent;
    for (const Rect* step = &rect; step && step != content.Get(); step = Arrangement::ParentOf(*step))
        toContent = Arrangement::ToParent(*step) * toContent;
    const Area area = toContent.Apply(Area{Vec2(0), size});
    // Turns y up into distance from the top: in content 1000 high, 900 to 950 becomes 50 to 100.
    const float top = Arrangement::SizeOf(*content).y;
    return horizontal ? std::pair(area.min.x, area.max.x) : std::pair(top - area.max.y, top - area.min.y);
}

} // namespace engine
