/*
 * Turns a button click or an input event into a request to MovementSystem to show or hide the
 * plants' info. The toggle does not change plantInfoShowing itself; MovementSystem's start and
 * stop events do, so the flag also follows carries begun elsewhere.
 */
#include "game/room/plants/ShowPlantInfoUI.h"

#include "engine/ui/Button.h"
#include "game/foundation/input/InputManager.h"
#include "game/room/carry/MovementSystem.h"

namespace game {

void ShowPlantInfoUI::OnStart()
{
    button->OnClick.Subscribe(this, &ShowPlantInfoUI::ShowPlantInfo);
    InputManager::Instance->OnInfoPlant.Subscribe(this, &ShowPlantInfoUI::ShowPlantInfo);
    MovementSystem& movement = *MovementSystem::Instance;
    movement.UnavailableWhileCarrying(*button);
    movement.OnStartMovingPlant.Subscribe(this, [this] { plantInfoShowing = true; });
    // The end of a device's carry hides the widgets too.
    for (Event<>* stop : {&movement.OnStopMovingPlant, &movement.OnStopMovingLamp_Humidifier})
        stop->Subscribe(this, [this] { plantInfoShowing = false; });
}

void ShowPlantInfoUI::ShowPlantInfo()
{
    MovementSystem& movement = *MovementSystem::Instance;
    // Only the button is registered as unavailable while carrying, so the input event needs this
    // check.
    if (movement.isMoving)
        return;
    OnFirstShowUIButtonClick.Raise();
    if (plantInfoShowing)
        movement.HidePlantInfo();
    else
        movement.ShowPlantInfo();
}

} // namespace game
