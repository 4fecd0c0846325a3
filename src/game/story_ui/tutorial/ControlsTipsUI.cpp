#include "game/story_ui/tutorial/ControlsTipsUI.h"

#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/story_ui/menu/GameMenuUI.h"

namespace game {

void ControlsTipsUI::OnStart()
{
    MovementSystem& carrying = *MovementSystem::Instance;
    carrying.OnStartGrabbing.Subscribe(this, [this] { applying = TipsForWhatIsCarried(); });
    carrying.OnStopGrabbing.Subscribe(this, [this] { applying = cameraTips; });
    applying = cameraTips;
}

void ControlsTipsUI::OnUpdate()
{
    const bool covered = GameMenuUI::IsRoomCovered();
    for (const Ref<Entity>& group : {cameraTips, plantTips, deviceTips, creativeItemTips, itemTips})
        group->SetActive(group == applying && !covered);
}

Ref<Entity> ControlsTipsUI::TipsForWhatIsCarried() const
{
    // Asked, not heard: showing the plants' widgets raises the plant's event too, with nothing carried.
    const MovementSystem& carrying = *MovementSystem::Instance;
    if (carrying.GetMovingPlant())
        return plantTips;
    switch (carrying.Carried()->RightClickEffect()) {
    case IMovable::RightClick::Switch: return deviceTips;
    case IMovable::RightClick::PutAway: return creativeItemTips;
    case IMovable::RightClick::Nothing: break;
    }
    return itemTips;
}

} // namespace game
