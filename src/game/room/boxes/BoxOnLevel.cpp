#include "game/room/boxes/BoxOnLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/IBoxService.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/MoveId.h"
#include "game/room/carry/MovementSystem.h"

#include <algorithm>

namespace game {

namespace {

constexpr double kDoubleClickThreshold = 0.3;
constexpr float kRiseHeight = 2;
constexpr float kRiseSeconds = 0.3F;
constexpr float kDisappearSeconds = 5;
/// Pixels the pointer goes, with the button held on the open box, before the press is a drag.
constexpr float kDragDistance = 12;

} // namespace

void BoxOnLevel::OnCreate()
{
    MoveId = MoveIdAt(entity().Position());
    AllServices::Single<IBoxService>()->SetCurrentBoxes(this);
}

void BoxOnLevel::OnEnable()
{
    if (open)
        animator->Play("Box_Opened_Idle");
    if (hide)
        entity().SetActive(false);
}

void BoxOnLevel::OnStart()
{
    for (int index = currentItemNumber; index < ItemCount(); ++index)
        itemsInBox[index]->SetActive(false);
    ShowNextLook();
    MovementSystem::Instance->OnStopGrabbing.Subscribe(this, [this] { taken = nullptr; });
}

bool BoxOnLevel::IsWithinReach() const
{
    const bool covered = firstFloorBox && secondFloor && secondFloor->IsActive();
    return !covered && !MovementSystem::Instance->IsBusy() && !InputManager::Instance->gamePause;
}

// While something is carried the outline is not the pointer's: it shows the box in the carried thing's way.
void BoxOnLevel::OnPointerEnter(const engine::PointerEvent&)
{
    if (IsWithinReach())
        ToggleOutline(true);
}

void BoxOnLevel::OnPointerExit(const engine::PointerEvent&)
{
    if (!MovementSystem::Instance->IsBusy())
        ToggleOutline(false);
}

void BoxOnLevel::ToggleOutline(bool value)
{
    if (!outline)
        return;
    // A box that was shown in the way of a carried thing keeps the warning colour until it is pointed at again.
    outline->isGreen = true;
    outline->SetEnabled(value);
}

void BoxOnLevel::ShowNextLook()
{
    for (int index = 0; index < static_cast<int>(looksInBox.size()); ++index)
        looksInBox[index]->SetActive(open && index == currentItemNumber);
}

void BoxOnLevel::OnPointerDown(const engine::PointerEvent& event)
{
    // A press on the open box is its own, click or drag: the view under it keeps still.
    if (event.button != engine::PointerButton::Left || !open || !IsWithinReach() || currentItemNumber >= ItemCount()) {
        event.passedOn = true;
        return;
    }
    engine::Devices::Get().UseUpPress();
    pressedAt = event.position;
}

void BoxOnLevel::OnUpdate()
{
    if (!pressedAt)
        return;
    const engine::Devices& devices = engine::Devices::Get();
    using engine::Key;
    if (!devices.IsHeld(Key::MouseLeft) && !devices.IsHeld(Key::PadSouth) && !devices.IsHeld(Key::Touch)) {
        pressedAt.reset();
        Answer();
    } else if (glm::distance(devices.PointerPosition(), *pressedAt) >= kDragDistance) {
        pressedAt.reset();
        if (IsWithinReach() && currentItemNumber < ItemCount())
            MovementSystem::Instance->Grab(BringOut());
    }
}

void BoxOnLevel::OnPointerClick(const engine::PointerEvent& event)
{
    if (event.button == engine::PointerButton::Left)
        Answer();
}

void BoxOnLevel::Answer()
{
    if (!IsWithinReach() || currentItemNumber >= ItemCount() ||
        engine::Time::Now() - lastClickTime < kDoubleClickThreshold)
        return;
    lastClickTime = engine::Time::Now();
    if (open) {
        TakeItem();
        return;
    }
    animator->SetBool("Open", true);
    SoundManager::Instance->OnBoxOpen();
    OnOpenedBox.Raise();
    open = true;
    ShowNextLook();
}

void BoxOnLevel::TakeItem()
{
    Carriable& item = BringOut();
    item.StartMoving();
    MovementSystem::Instance->Await(item);
    Animate(item.entity())
        .MoveTo(entity().Position() + engine::kUp * kRiseHeight, kRiseSeconds, engine::Ease::OutBack)
        .Then([this] { MoveToCursor(); });
}

Carriable& BoxOnLevel::BringOut()
{
    Entity& item = *itemsInBox[currentItemNumber];
    animator->SetTrigger("TakeItem");
    SoundManager::Instance->OnBoxTakeItem();
    ToggleOutline(false);
    item.SetPosition(entity().Position());
    item.SetActive(true);
    taken = item.Get<Carriable>();

    ++currentItemNumber;
    ShowNextLook();
    if (currentItemNumber == ItemCount()) {
        boxIsFinished = true;
        StartRoutine(Disappear());
    }
    return *taken;
}

void BoxOnLevel::MoveToCursor()
{
    MovementSystem::Instance->StartMovingTransform(taken->entity(), false, *taken);
    MovementSystem::Instance->FollowPointer();
}

engine::Routine BoxOnLevel::Disappear()
{
    hide = true;
    // It shrinks away long before it is gone, and must not stand unseen in the way.
    entity().Get<engine::Collider>().SetEnabled(false);
    animator->SetBool("Disappear", true);
    SoundManager::Instance->OnBoxDisappear();
    co_await engine::Seconds(kDisappearSeconds);
    entity().SetActive(false);
}

void BoxOnLevel::UpdateProgress(PlayerProgress& progress)
{
    // An item that is still in the hand has no place of its own yet: it is saved as packed.
    progress.RunningLevel().BoxesOnLevel[MoveId] = currentItemNumber - (taken && taken->IsCarried() ? 1 : 0);
}

void BoxOnLevel::LoadProgress(const PlayerProgress& progress)
{
    const int* saved = progress.RunningLevel().BoxesOnLevel.Find(MoveId);
    if (!saved)
        return;
    currentItemNumber = std::clamp(*saved, 0, ItemCount());
    for (int index = 0; index < currentItemNumber; ++index)
        itemsInBox[index]->SetActive(!MovementSystem::Instance->IsThrownAway(itemsInBox[index]->Get<IMovable>()));
    if (currentItemNumber > 0) {
        open = true;
        animator->SetBool("Open", true);
    }
    ShowNextLook();
    if (currentItemNumber == ItemCount()) {
        boxIsFinished = true;
        entity().SetActive(false);
    }
}

} // namespace game
