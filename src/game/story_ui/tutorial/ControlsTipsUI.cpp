#include "game/story_ui/tutorial/ControlsTipsUI.h"

#include "engine/input/Devices.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/story_ui/menu/GameMenuUI.h"

namespace game {

namespace {

/// The pick-up's announcements come just before its start; this gives them time to arrive whatever their order.
constexpr float kAnnouncementSeconds = 0.01F;

} // namespace

void ControlsTipsUI::OnStart()
{
    MovementSystem& carrying = *MovementSystem::Instance;
    carrying.OnStartGrabbing.Subscribe(this, [this] { After(kAnnouncementSeconds, [this] { CheckWhatIsMoving(); }); });
    // The plant-info button raises the plant's announcement too, with nothing in the hand.
    carrying.OnStartMovingPlant.Subscribe(this, [this, &carrying] { isPlantMoving = carrying.Carried() != nullptr; });
    carrying.OnStartMovingLamp_Humidifier.Subscribe(this, [this] { isLampHumidifierMoving = true; });
    carrying.OnStopGrabbing.Subscribe(this, [this] {
        isPlantMoving = isLampHumidifierMoving = false;
        ShowCameraTips();
    });
    ShowCameraTips();
}

void ControlsTipsUI::CheckWhatIsMoving()
{
    const IMovable* carried = MovementSystem::Instance->Carried();
    if (!carried)
        return; // Set down before the check.
    if (isPlantMoving)
        ShowPlantTips();
    // A humidifier that is filled from a bucket, or one in creative mode, is not switched: its tips would say so.
    else if (isLampHumidifierMoving && carried->RightClickEffect() == IMovable::RightClick::Switch)
        ShowLampHumidifierTips();
    else
        ShowItemTips();
}

Ref<Entity> ControlsTipsUI::Current() const
{
    const MovementSystem& carrying = *MovementSystem::Instance;
    // A finger only ever drags; the mouse and the gamepad leave the thing following, or turning, until the next press.
    if (applying == cameraTips || !carrying.Carried() ||
        engine::Devices::Get().Pointer() == engine::PointerDevice::Touch)
        return applying;
    if (carrying.State() == MoveState::Rotate)
        return turningTips;
    if (carrying.State() != MoveState::Move)
        return applying;
    if (applying == plantTips)
        return plantFollowingTips;
    return applying == lampHumidifierTips ? lampHumidifierFollowingTips : itemFollowingTips;
}

void ControlsTipsUI::OnUpdate()
{
    const bool covered = GameMenuUI::IsRoomCovered();
    const Ref<Entity> current = Current();
    for (const Ref<Entity>& group : {cameraTips, plantTips, lampHumidifierTips, itemTips, plantFollowingTips,
                                     lampHumidifierFollowingTips, itemFollowingTips, turningTips})
        group->SetActive(group == current && !covered);
}

} // namespace game
