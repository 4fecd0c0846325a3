/*
 * Shows an arrow over a trash can while trash is being carried and works out which can a screen
 * point means. Events from MovementSystem, subscribed to on start, switch the arrow on and off,
 * and whether it is active then decides if it can be pressed and if it has a reach on the screen.
 * The arrow's height at rest, read once at the start, is the base for the bob, for the reset on
 * hiding and for the reach.
 */
#include "game/room/carry/TrashCanUI.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "game/foundation/Layers.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/SwitchFloorButton.h"

#include <limits>

namespace game {

namespace {

constexpr float kBobHeight = 0.5F;
constexpr float kBobSeconds = 1;
constexpr const char* kThrownTrigger = "Triggered";

} // namespace

void TrashCanUI::OnStart()
{
    // Must be read before Hide below, which puts the arrow back at this height.
    yPosition = arrow->LocalPosition().y;
    MovementSystem::Instance->OnStartMovingTrash.Subscribe(this, &TrashCanUI::Show);
    MovementSystem::Instance->OnStopMovingItem.Subscribe(this, &TrashCanUI::Hide);
    Hide();
}

void TrashCanUI::Show()
{
    if (!IsOnShownFloor())
        return;
    arrow->SetActive(true);
    bob = Animate(*arrow)
              .LocalMoveYTo(yPosition + kBobHeight, kBobSeconds, engine::Ease::InOutSine)
              .Repeat(engine::Loop::BackAndForth);
}

void TrashCanUI::Hide()
{
    // The bob is stopped first, so that it can't move the arrow off the rest height set next.
    bob.Kill();
    arrow->SetLocalPosition(engine::kUp * yPosition);
    arrow->SetActive(false);
}

void TrashCanUI::AnimateTrashCan()
{
    if (auto* animator = entity().Find<engine::Animator>())
        animator->SetTrigger(kThrownTrigger);
}

void TrashCanUI::ResetTrigger()
{
    if (auto* animator = entity().Find<engine::Animator>())
        animator->ResetTrigger(kThrownTrigger);
}

TrashCanUI* TrashCanUI::At(Vec2 screenPoint, const Entity& carried)
{
    // Arrows are tried before the ray, so one drawn in front of a wall or another item still takes
    // the press.
    for (TrashCanUI* can : engine::Scene::Get().Root().FindAllInChildren<TrashCanUI>())
        if (can->IsArrowAt(screenPoint))
            return can;
    // Otherwise the first thing under the point, past the carried one, as a drag finds it.
    const engine::Ray ray = engine::Camera::Main->ScreenPointToRay(screenPoint);
    for (const engine::Hit& hit : engine::Physics::Get().RaycastAll(
             ray, engine::View::kFarPlane, {Layers::kSurface, Layers::kWall, Layers::kItem, Layers::kBlock}))
        if (!hit.collider->entity().IsWithin(carried)) {
            // The first hit outside the carried thing settles it: a wall or item in front of a can
            // gives null, and nothing behind it is tried.
            TrashCanUI* can = hit.collider->entity().Find<TrashCanUI>();
            return can && can->IsOnShownFloor() ? can : nullptr;
        }
    return nullptr;
}

bool TrashCanUI::IsOnShownFloor() const
{
    // With the upper floor shown, a can on the floor below is out of reach, as all that stands there is.
    const SwitchFloorButton* floors = SwitchFloorButton::Instance.Get();
    // Without a floor switch in the room, each can counts as shown.
    return !floors || !floors->ShowsSecondFloor() || entity().IsWithin(*floors->SecondFloor);
}

Vec3 TrashCanUI::Mouth() const
{
    const engine::Bounds box = entity().Get<engine::Collider>().WorldBounds();
    return {box.Center().x, box.max.y, box.Center().z};
}

bool TrashCanUI::IsArrowAt(Vec2 screenPoint) const
{
    if (!arrow->IsActive())
        return false;
    for (engine::Rect* part : arrow->FindAllInChildren<engine::Rect>())
        if (&part->entity() != arrow.Get() && part->ScreenArea().Contains(screenPoint))
            return true;
    return false;
}

std::optional<engine::Area> TrashCanUI::ArrowReach(const engine::View& view) const
{
    if (!arrow->IsActive())
        return std::nullopt;
    // Starts inside out, so that the first part's area replaces it whole.
    engine::Area seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (engine::Rect* part : arrow->FindAllInChildren<engine::Rect>())
        if (&part->entity() != arrow.Get()) {
            const engine::Area area = part->ScreenArea();
            seen = {glm::min(seen.min, area.min), glm::max(seen.max, area.max)};
        }
    // From where it is now to the foot and the top of its bob.
    const Vec3 now = arrow->Position();
    // With a rest height of 2 and the arrow now at 2.3, rest lies 0.3 below now and the top of the
    // bob 0.2 above.
    const Vec3 rest = now - engine::kUp * (arrow->LocalPosition().y - yPosition);
    const Vec2 here(view.ToScreen(now));
    engine::Area reach = seen;
    for (const Vec3& end : {rest, rest + engine::kUp * kBobHeight}) {
        // The parts' areas are known only for the present height, so they are shifted by as much
        // as the arrow's own point moves on the screen.
        const Vec2 by = Vec2(view.ToScreen(end)) - here;
        reach = {glm::min(reach.min, seen.min + by), glm::max(reach.max, seen.max + by)};
    }
    return reach;
}

} // namespace game
