#include "game/room/carry/CarryGizmo.h"

#include "engine/input/Devices.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rect.h"

namespace game {

namespace {

/// A handle takes presses a little beyond its edge.
constexpr float kReach = 1.25F;
constexpr float kHoverZoom = 1.12F;

bool Covers(const Entity& handle, Vec2 screenPoint)
{
    if (!handle.IsActive())
        return false;
    const engine::Area area = handle.Get<engine::Rect>().ScreenArea();
    return glm::distance(area.Center(), screenPoint) <= area.Size().x / 2 * kReach;
}

} // namespace

void CarryGizmo::Show(Vec2 foot, const Offer& offer)
{
    entity().SetActive(true);
    move->SetActive(offer.handles);
    place->SetActive(offer.handles);
    rotate->SetActive(offer.handles && offer.rotate);
    remove->SetActive(offer.handles && offer.remove);
    toggleOn->SetActive(offer.handles && offer.toggleOn);
    toggleOff->SetActive(offer.handles && offer.toggleOff);
    moveArrows->SetActive(!offer.handles && offer.dragged == MoveState::Move);
    rotateArrows->SetActive(!offer.handles && offer.dragged == MoveState::Rotate);

    auto& rect = entity().Get<engine::Rect>();
    rect.SetScreenPosition(foot);
    if (!offer.handles)
        return;
    const engine::Area area = rect.ScreenArea();
    rect.SetScreenPosition(foot - glm::min(area.min, Vec2(0)) +
                           glm::min(Vec2(engine::Screen::Size()) - area.max, Vec2(0)));

    for (const Ref<Entity>& handle : {move, rotate, remove, toggleOn, toggleOff, place})
        handle->Get<engine::Rect>().zoom = Covers(*handle, engine::Devices::Get().PointerPosition()) ? kHoverZoom : 1;
}

MoveState CarryGizmo::HandleAt(Vec2 screenPoint) const
{
    if (Covers(*move, screenPoint))
        return MoveState::Move;
    if (Covers(*rotate, screenPoint))
        return MoveState::Rotate;
    if (Covers(*remove, screenPoint))
        return MoveState::Remove;
    if (Covers(*toggleOn, screenPoint) || Covers(*toggleOff, screenPoint))
        return MoveState::Toggle;
    return MoveState::None;
}

bool CarryGizmo::IsPlaceHandleAt(Vec2 screenPoint) const
{
    return Covers(*place, screenPoint);
}

} // namespace game
