#include "game/story_ui/tutorial/ControlsTipsUI.h"

#include "game/room/carry/MovementSystem.h"

namespace game {

void ControlsTipsUI::OnStart()
{
    MovementSystem& carrying = *MovementSystem::Instance;
    carrying.OnStartMovingPlant.Subscribe(this, [this] { isPlantMoving = true; });
    // Showing and hiding the plants' widgets raises the plant events too, with nothing carried.
    carrying.OnStopMovingPlant.Subscribe(this, [this] { isPlantMoving = false; });
    carrying.OnStartMovingLamp_Humidifier.Subscribe(this, [this] { isLampHumidifierMoving = true; });
    carrying.OnStartGrabbing.Subscribe(this, &ControlsTipsUI::CheckWhatIsMoving);
    carrying.OnStopGrabbing.Subscribe(this, [this] {
        isPlantMoving = isLampHumidifierMoving = false;
        ShowOnly(cameraTips);
    });
    ShowOnly(cameraTips);
}

void ControlsTipsUI::CheckWhatIsMoving() const
{
    ShowOnly(isPlantMoving ? plantTips : isLampHumidifierMoving ? lampHumidifierTips : itemTips);
}

void ControlsTipsUI::ShowOnly(const Ref<Entity>& tips) const
{
    for (const Ref<Entity>& group : {cameraTips, plantTips, lampHumidifierTips, itemTips})
        group->SetActive(group == tips);
}

} // namespace game
