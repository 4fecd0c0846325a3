#include "game/room/carry/CarryGizmo.h"

#include "engine/input/Devices.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <initializer_list>

namespace game {

namespace {

/// A handle takes presses a little beyond its edge.
constexpr float kReach = 1.2F;
constexpr float kHoverZoom = 1.12F;

/// Interface units. What a handle and its name take up and leave between them and the thing.
constexpr float kRadius = CarryGizmo::kDisc / 2;
constexpr float kNameHeight = 30;
constexpr float kClearance = 14;
constexpr float kSpacing = 6;
constexpr float kSide = 118;
/// From the near handle's middle to the far one's.
constexpr float kStep = kRadius + kNameHeight + kSpacing + kRadius;
/// Kept free at the bottom of the screen, for the panel and its buttons; and at the top, for the score.
constexpr float kBottomBand = 150;
constexpr float kTopBand = 110;

struct Layout {
    float nearY, farY, sideY;
    /// How far the handles reach from the thing's edge.
    float depth;
};

/// Heights from the thing's edge, upwards; the names always hang below their discs.
constexpr Layout kBelow{-(kClearance + kRadius), -(kClearance + kRadius + kStep), -(kClearance + kRadius + kStep / 2),
                        kClearance + kRadius + kStep + kRadius + kNameHeight};
constexpr Layout kAbove{kClearance + kNameHeight + kRadius, kClearance + kNameHeight + kRadius + kStep,
                        kClearance + kNameHeight + kRadius + kStep / 2, kClearance + kNameHeight + kStep + 2 * kRadius};

bool Covers(const Entity& handle, Vec2 screenPoint)
{
    if (!handle.IsActive())
        return false;
    const engine::Area area = handle.Get<engine::Rect>().ScreenArea();
    return glm::distance(area.Center(), screenPoint) <= area.Size().x / 2 * kReach;
}

} // namespace

void CarryGizmo::Show(const engine::Area& thing, const Offer& offer)
{
    entity().SetActive(true);
    const auto offered = [&](bool wanted) { return offer.handles && wanted; };
    move->SetActive(offered(true));
    place->SetActive(offered(true));
    rotate->SetActive(offered(offer.rotate));
    remove->SetActive(offered(offer.remove && !offer.sendsBack));
    sendBack->SetActive(offered(offer.remove && offer.sendsBack));
    toggleOn->SetActive(offered(offer.toggleOn));
    toggleOff->SetActive(offered(offer.toggleOff));
    toggleNext->SetActive(offered(offer.toggleNext));
    moveArrows->SetActive(!offer.handles && offer.dragged == MoveState::Move);
    rotateArrows->SetActive(!offer.handles && offer.dragged == MoveState::Rotate);

    auto& rect = entity().Get<engine::Rect>();
    const float unit = engine::Canvas::PixelsPerUnit();
    const Vec2 screen(engine::Screen::Size());
    const float middle = (thing.min.x + thing.max.x) / 2;
    if (!offer.handles) {
        rect.SetScreenPosition({middle, thing.min.y});
        return;
    }

    const float roomBelow = thing.min.y - kBottomBand * unit;
    const float roomAbove = screen.y - kTopBand * unit - thing.max.y;
    const bool below = roomBelow >= kBelow.depth * unit || roomBelow >= roomAbove;
    const Layout& layout = below ? kBelow : kAbove;
    // Sideways the handles stay on the screen; that never brings them onto the thing, which they are below or above.
    const float reach = (kSide + kRadius + kNameHeight) * unit;
    const float x = glm::clamp(middle, reach, std::max(reach, screen.x - reach));
    rect.SetScreenPosition({x, below ? thing.min.y : thing.max.y});

    const auto put = [](const Ref<Entity>& handle, float x, float y) { handle->SetLocalPosition({x, y, 0}); };
    put(move, 0, layout.nearY);
    put(rotate, 0, layout.farY);
    put(place, kSide, layout.sideY);
    // Only a device in a story room can be switched, and only there is it never removed: they share the left.
    for (const Ref<Entity>& left : {remove, sendBack, toggleOn, toggleOff})
        put(left, -kSide, layout.sideY);
    // With a way to a lamp's second light the right takes two, at the heights of the middle two.
    put(toggleNext, kSide, layout.nearY);
    if (offer.toggleNext)
        put(place, kSide, layout.farY);
    moveArrows->SetLocalPosition(Vec3(0));
    rotateArrows->SetLocalPosition(Vec3(0));

    for (const Ref<Entity>& handle : {move, rotate, remove, sendBack, toggleOn, toggleOff, toggleNext, place})
        handle->Get<engine::Rect>().zoom = Covers(*handle, engine::Devices::Get().PointerPosition()) ? kHoverZoom : 1;
}

MoveState CarryGizmo::HandleAt(Vec2 screenPoint) const
{
    if (Covers(*move, screenPoint))
        return MoveState::Move;
    if (Covers(*rotate, screenPoint))
        return MoveState::Rotate;
    if (Covers(*remove, screenPoint) || Covers(*sendBack, screenPoint))
        return MoveState::Remove;
    if (Covers(*toggleOn, screenPoint) || Covers(*toggleOff, screenPoint) || Covers(*toggleNext, screenPoint))
        return MoveState::Toggle;
    return MoveState::None;
}

bool CarryGizmo::IsNextLightHandleAt(Vec2 screenPoint) const
{
    return Covers(*toggleNext, screenPoint);
}

bool CarryGizmo::IsPlaceHandleAt(Vec2 screenPoint) const
{
    return Covers(*place, screenPoint);
}

} // namespace game
