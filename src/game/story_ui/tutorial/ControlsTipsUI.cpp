#include "game/story_ui/tutorial/ControlsTipsUI.h"

#include "game/room/carry/MovementSystem.h"

namespace game {

void ControlsTipsUI::OnStart()
{
    MovementSystem& carrying = *MovementSystem::Instance;
    carrying.OnStartMovingLamp_Humidifier.Subscribe(this, [this] { isLampHumidifierMoving = true; });
    carrying.OnStartGrabbing.Subscribe(this, &ControlsTipsUI::CheckWhatIsMoving);
    carrying.OnStopGrabbing.Subscribe(this, [this] {
        isLampHumidifierMoving = false;
        ShowOnly(cameraTips);
    });
    ShowOnly(cameraTips);
}

void ControlsTipsUI::CheckWhatIsMoving() const
{
    // Asked, not heard: showing the plants' widgets raises the plant's event too, with nothing carried.
    const bool isPlantMoving = MovementSystem::Instance->GetMovingPlant() != nullptr;
    ShowOnly(isPlantMoving ? plantTips : isLampHumidifierMoving ? lampHumidifierTips : itemTips);
}

void ControlsTipsUI::ShowOnly(const Ref<Entity>& tips) const
{
    for (const Ref<Entity>& group : {cameraTips, plantTips, lampHumidifierTips, itemTips})
        group->SetActive(group == tips);
}

} // namespace game
