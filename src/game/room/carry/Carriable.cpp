/*
 * Takes one movable thing through being pressed, carried and set down. A left press hands it to
 * MovementSystem; while it is carried its falling is off, and CheckIfCanPlace turns a judgement
 * into the verdict that drives the tint, the outline colour and the shown cause. StopMoving resets
 * all of these and puts the thing back under the parent it had at creation. Otherwise
 * OnFixedUpdate starts a fall when nothing holds it, and OnLateUpdate refreshes the outline.
 */
#include "game/room/carry/Carriable.h"

#include "engine/input/Devices.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/foundation/Layers.h"
#include "game/foundation/input/CursorObject.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/MoveId.h"
#include "game/room/carry/MovementSystem.h"

namespace game {

namespace {

using Verdict = PlacementCheck::Verdict;

// Seen through what hides it, as a folder held under a chair's seat: the player must see where it is refused.
constexpr engine::Material kRefusedLook{
    .tint = engine::Color::Hex(0xf2695c, 0.55F), .twoSided = true, .castsShadow = false, .hiddenAlpha = 0.65F};
constexpr engine::Material kIntoCanLook{
    .tint = engine::Color::Hex(0x8fe07a, 0.8F), .twoSided = true, .castsShadow = false};

/// What has fallen out of the room is dropped in again from above.
constexpr float kLowestHeight = -25;
constexpr float kRecoveryLift = 50;

constexpr float kSwollen = 1.1F;
constexpr float kSquashed = 0.9F;

} // namespace

void Carriable::OnCreate()
{
    MoveId = MoveIdAt(entity().Position());
    parent = entity().Parent();
    outline = visual->Get<engine::Outline>();
    rigidBody = entity().Get<engine::RigidBody>();
    rigidBody->linearDamping = 1;
    rigidBody->landsOn = Layers::kSurface;
}

void Carriable::StartMoving()
{
    isMoving = true;
    rigidBody->SetFalling(false);
    Bounce(kSwollen, kSquashed);
}

void Carriable::StopMoving()
{
    isMoving = false;
    trashInCan = false;
    ShowVerdict(Verdict::Allowed);
    cause.Clear();
    entity().SetParent(*parent);
    BounceDown();
}

bool Carriable::CheckIfCanPlace(Vec3 foot)
{
    const PlacementCheck::Judgement judgement = placement.Judge(entity().Get<engine::Collider>(), foot, IsHanging());
    ShowVerdict(judgement.verdict);
    cause.Show(judgement, judgement.cause ? DrawnOnScreen(foot) : CauseOutline::Seen{});
    trashInCan = verdict == Verdict::IntoCan;
    return verdict != Verdict::Refused;
}

engine::Area Carriable::DrawnOnScreen(Vec3 foot) const
{
    if (!engine::Camera::Main)
        return {};
    // As it would stand there, not where it trails behind.
    const Vec3 lag = foot + engine::kUp * PlacementCheck::kLift - entity().Position();
    engine::Bounds drawn;
    for (const auto* renderer : visual->FindAllInChildren<engine::MeshRenderer>())
        if (renderer->mesh && !renderer->outlinedOnly)
            drawn.Enclose(renderer->mesh->GetBounds().Transformed(renderer->entity().Matrix()));
    return drawn.IsEmpty() ? engine::Area{} : BoxOnScreen(drawn, engine::Camera::Main->GetView(), lag);
}

bool Carriable::CouldStandAt(Vec3 foot) const
{
    // Makes the same judgement as CheckIfCanPlace but leaves the verdict, the tint and the shown
    // cause as they are, so a spot can be tried without the player seeing it.
    return placement.Judge(entity().Get<engine::Collider>(), foot, IsHanging()).verdict != Verdict::Refused;
}

void Carriable::ToggleOutline(bool value)
{
    // A thing in the way is outlined even when it is locked or not pointed at, and never in green.
    outline->isGreen = verdict != Verdict::Refused && !isInTheWay;
    outline->SetEnabled((value && movable) || isInTheWay);
}

void Carriable::SwitchMovement(bool turnOn)
{
    movable = turnOn;
    entity().Get<CursorObject>().cursorType = turnOn ? CursorType::Select : CursorType::Arrow;
}

void Carriable::RightClickAction()
{
    if (RightClickEffect() != RightClick::PutAway)
        return;
    entity().SetActive(false);
    entity().Destroy();
}

IMovable::RightClick Carriable::RightClickEffect() const
{
    return CurrentProgress().CreativeMode ? RightClick::PutAway : RightClick::Nothing;
}

void Carriable::OnFixedUpdate()
{
    // A locked thing is on the hidden floor, where what holds it may be hidden too.
    if (isMoving || !movable) {
        rigidBody->SetFalling(false);
        return;
    }
    // The lift is a fixed amount, not a return to a set height: from -30 the thing comes back at
    // 20, but from -80 it needs a second step.
    if (entity().Position().y <= kLowestHeight)
        entity().SetPosition(entity().Position() + engine::kUp * kRecoveryLift);
    // This can start a fall but not end one: while the body is falling, the surface is not tested
    // here.
    if (!rigidBody->IsFalling())
        rigidBody->SetFalling(!IsHanging() && !IsOnSurface());
}

void Carriable::OnLateUpdate()
{
    // Worked out anew each frame, since a pause, a second touch or a busy MovementSystem can rule
    // out a pick-up while the pointer still rests on the thing.
    ToggleOutline(isMoving || (pointEnter && CanBePickedUp()));
}

void Carriable::OnDisable()
{
    cause.Clear();
    pointEnter = false;
    rigidBody->SetFalling(false);
}

void Carriable::OnPointerDown(const engine::PointerEvent& event)
{
    if (event.button != engine::PointerButton::Left || !CanBePickedUp())
        return;
    // The press is used up even when the bounce below then keeps the thing from being grabbed.
    engine::Devices::Get().UseUpPress();
    // The second half of a double click must not lift what the first has just set down, whatever kind it is.
    if (!IsBouncing())
        OnGrabbed();
}

void Carriable::OnGrabbed()
{
    MovementSystem::Instance->Grab(*this);
}

bool Carriable::CanBePickedUp() const
{
    const InputManager& input = *InputManager::Instance;
    return movable && !input.gamePause && input.GetTouchesCount() <= 1 && !MovementSystem::Instance->IsBusy();
}

void Carriable::BounceDown()
{
    Bounce(kSquashed, kSwollen);
}

void Carriable::Bounce(float first, float second)
{
    constexpr auto kEase = engine::Ease::InOutSine;
    bounce.Kill();
    // The steps last 0.05 + 0.1 + 0.1 = 0.25 seconds, and OnPointerDown does not grab while they
    // run. The last one ends at 1, which restores the size.
    bounce = Animate(*visual).ScaleTo(first, 0.05F, kEase).ScaleTo(second, 0.1F, kEase).ScaleTo(1, 0.1F, kEase);
}

void Carriable::ShowInTheWay(bool value)
{
    isInTheWay = value;
    ToggleOutline(isMoving || (pointEnter && CanBePickedUp()));
}

void Carriable::ShowVerdict(Verdict shown)
{
    if (shown == verdict)
        return;
    verdict = shown;
    // Inactive meshes are included, or one switched on later would still show the look of an
    // earlier verdict.
    for (auto* renderer : visual->FindAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        // For Allowed this reset is all that happens, so no tint stays on the mesh.
        renderer->overrideMaterial.reset();
        if (shown != Verdict::Allowed && renderer->entity().name != "flame")
            renderer->overrideMaterial = shown == Verdict::Refused ? kRefusedLook : kIntoCanLook;
    }
}

} // namespace game
