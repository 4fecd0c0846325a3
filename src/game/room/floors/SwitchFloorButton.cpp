/*
 * Keeps one flag, showSecondFloor, and brings the room in line with it: floor entities,
 * boundaries, plants, environments, movable items, buttons and camera. Buttons and input events
 * share the up and down handlers, which lead to SwitchFloor; that flips the flag, and ShowFloor
 * applies it. OnStart only subscribes, and the first floor view is set up once the plants have
 * loaded. The static queries also answer in a room without this component.
 */
#include "game/room/floors/SwitchFloorButton.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "game/foundation/input/InputManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/Floors.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/zones/EnvironmentManager.h"

namespace game {

namespace {

constexpr float kCameraSeconds = 1;

} // namespace

void SwitchFloorButton::OnStart()
{
    upButton->OnClick.Subscribe(this, &SwitchFloorButton::SwitchFloorUP);
    downButton->OnClick.Subscribe(this, &SwitchFloorButton::SwitchFloorDown);
    InputManager::Instance->OnFloorUp.Subscribe(this, &SwitchFloorButton::SwitchFloorUP);
    InputManager::Instance->OnFloorDown.Subscribe(this, &SwitchFloorButton::SwitchFloorDown);
    PlantCreatingSystem::Instance->OnPlantsLoaded.Subscribe(this, &SwitchFloorButton::OpenRoom);
    // While something is carried the floors stay as they are, and the buttons look it.
    MovementSystem::Instance->OnStartGrabbing.Subscribe(this, [this] { OfferButtons(false); });
    MovementSystem::Instance->OnStopGrabbing.Subscribe(this, [this] { OfferButtons(true); });
}

// The flag starts out false, so applying it as it is opens the first floor, while one switch opens
// the second.
void SwitchFloorButton::OpenRoom()
{
    if (opensOnFirstFloor)
        ShowFloor();
    else
        SwitchFloor();
}

void SwitchFloorButton::SwitchFloor()
{
    // Input events do not pass through the buttons' interactable flags, so carrying is checked
    // here as well.
    if (MovementSystem::Instance->IsBusy() && !InputManager::Instance->gamePause)
        return;
    // Raised before the flag flips, so a listener that asks ShowsSecondFloor during the event gets
    // the floor being left.
    SwitchFloorAction.Raise();
    showSecondFloor = !showSecondFloor;
    ShowFloor();
}

bool SwitchFloorButton::Shows(const engine::Collider& collider)
{
    // Height matters only while the second floor shows; otherwise every collider passes.
    return !Instance || !Instance->showSecondFloor || IsOnSecondFloor(collider.WorldBounds().Center());
}

bool SwitchFloorButton::InRoom(const Entity& thing)
{
    // Asks each ancestor for its own switch: one that is off for any reason but its floor takes
    // the thing out of the room.
    for (const Entity* part = &thing; part; part = part->Parent())
        if (!part->IsActiveSelf() && !(Instance && Instance->HidesWithItsFloor(*part)))
            return false;
    return true;
}

bool SwitchFloorButton::HidesWithItsFloor(const Entity& part) const
{
    // While the first floor shows, an inactive plant at height 2 counts as hidden with its floor;
    // one at height -1 does not, so it must be off for another reason.
    return &part == SecondFloor.Get() || (part.Find<Plant>() && IsOnSecondFloor(part) != showSecondFloor);
}

void SwitchFloorButton::SwitchFloorUP()
{
    // SwitchFloor toggles, so without this test a second request to go up would lead down.
    if (!showSecondFloor)
        SwitchFloor();
}

void SwitchFloorButton::SwitchFloorDown()
{
    if (showSecondFloor)
        SwitchFloor();
}

void SwitchFloorButton::OfferButtons(bool handsFree)
{
    upButton->interactable = handsFree && !showSecondFloor;
    downButton->interactable = handsFree && showSecondFloor;
}

// Applies the flag without changing it, so it serves both the opening of the room and each switch.
void SwitchFloorButton::ShowFloor()
{
    OfferButtons(!MovementSystem::Instance->IsBusy());
    SecondFloor->SetActive(showSecondFloor);
    if (OutSideWalls)
        OutSideWalls->SetActive(showSecondFloor);
    if (FirstFloorHideItems)
        FirstFloorHideItems->SetActive(!showSecondFloor);
    SecondFloorBoundary->SetActive(showSecondFloor);
    FirstFloorBoundary->SetActive(!showSecondFloor);

    PlantsOnSceneCollection& plants = *PlantsOnSceneCollection::Instance;
    plants.UpdateChildren();
    plants.SwitchSecondFloorCollection(showSecondFloor);
    plants.SwitchFirstFloorCollection(!showSecondFloor);
    EnvironmentManager::Instance->SwitchSecondFloorEnvironments(showSecondFloor);
    MovementSystem::Instance->SwitchItemsMoveOnFirstFloorPossibility(!showSecondFloor);
    engine::Physics::Get().ReportContacts();

    // A switch during the last pan replaces that pan, so two tweens do not pull the target at
    // once.
    cameraMove.Kill();
    cameraMove = Animate(*CameraTarget)
                     .MoveTo(showSecondFloor ? CameraSecondFloorPosition : CameraFirstFloorPosition, kCameraSeconds);
}

void SwitchFloorButton::HideFloorButton()
{
    scaleTransform->SetActive(false);
}

void SwitchFloorButton::ShowFloorButton()
{
    using engine::Ease;
    showAnimation.Kill();
    scaleTransform->SetActive(true);
    // Grows from nothing to 1.2, shrinks to 0.9 and settles at 1, in 0.7 seconds altogether.
    scaleTransform->SetLocalScale(0);
    showAnimation = Animate(*scaleTransform)
                        .ScaleTo(1.2F, 0.5F, Ease::OutExpo)
                        .ScaleTo(0.9F, 0.1F, Ease::InOutSine)
                        .ScaleTo(1, 0.1F, Ease::InOutSine);
}

} // namespace game
