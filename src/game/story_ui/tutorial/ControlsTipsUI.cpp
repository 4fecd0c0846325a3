#include "game/story_ui/tutorial/ControlsTipsUI.h"

#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"

namespace game {

void ControlsTipsUI::OnStart()
{
    MovementSystem& carrying = *MovementSystem::Instance;
    carrying.OnStartGrabbing.Subscribe(this, &ControlsTipsUI::CheckWhatIsMoving);
    carrying.OnStopGrabbing.Subscribe(this, [this] { ShowOnly(cameraTips); });
    ShowOnly(cameraTips);
}

void ControlsTipsUI::CheckWhatIsMoving() const
{
    // Asked, not heard: showing the plants' widgets raises the plant's event too, with nothing carried.
    const MovementSystem& carrying = *MovementSystem::Instance;
    if (carrying.GetMovingPlant()) {
        ShowOnly(plantTips);
        return;
    }
    switch (carrying.Carried()->RightClickEffect()) {
    case IMovable::RightClick::Switch: ShowOnly(deviceTips); break;
    case IMovable::RightClick::PutAway: ShowOnly(creativeItemTips); break;
    case IMovable::RightClick::Nothing: ShowOnly(itemTips); break;
    }
}

void ControlsTipsUI::ShowOnly(const Ref<Entity>& tips) const
{
    for (const Ref<Entity>& group : {cameraTips, plantTips, deviceTips, creativeItemTips, itemTips})
        group->SetActive(group == tips);
}

} // namespace game
