#include "game/foundation/input/InputManager.h"

#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/input/IPointerListener.h"
#include "engine/input/SceneHits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/input/InputGates.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/room/grid/PlacedObject.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using engine::Devices;

/// Seconds that a mouse button is held before it moves the camera.
constexpr float kHoldThreshold = 0.2F;
constexpr float kDragRotateFactor = 0.2F;
constexpr float kRayLength = 100;
/// Pixels. A hand that wobbles less than this is clicking; more, and it drags.
constexpr float kClickWobble = 12;
/// Pixels. A press that misses a thing by no more than this takes it, if nothing else is nearer.
constexpr float kReach = 9;

bool IsZero(Vec2 vector)
{
    return glm::dot(vector, vector) < 1e-10F;
}

/// Counts `heldFor` up while the action is pressed, and answers whether that is long enough.
bool CountHold(const engine::InputAction& action, float& heldFor)
{
    heldFor = action.IsPressed() ? heldFor + engine::Time::Delta() : 0;
    return heldFor >= kHoldThreshold;
}

void PlayClick()
{
    if (SoundManager::Instance)
        SoundManager::Instance->OnButtonClick();
}

} // namespace

void InputManager::OnCreate()
{
    Instance = this;
    engine::SceneHits& scene = engine::SceneHits::Get();
    scene.mask = Layers::kPointable;
    // A press just beside a small thing, a pot on the lawn, takes it rather than the view.
    scene.reachable = {Layers::kItem, Layers::kPlant, Layers::kFoliage};
    scene.reach = kReach;
    // A pet walks and wags: a press anywhere on its box takes it, before what lies behind.
    scene.wholeBox = Layers::kPet;
    playerInputActions.Camera.Enable();
    playerInputActions.Player.Enable();
    playerInputActions.UI.Enable();
}

void InputManager::OnStart()
{
    const auto playing = [this] { return !gamePause; };
    const auto inRoom = [this] { return !gamePause && !IsPointerOver(Layers::kUI); };
    const auto emptyHanded = [inRoom] { return inRoom() && !InputGates::IsCarrying(); };
    const auto playingOrTalking = [this] { return IsPlayingOrTalking(); };

    auto& player = playerInputActions.Player;
    Forward(player.Interact, OnInteract,
            [this, playingOrTalking] { return playingOrTalking() && GetTouchesCount() <= 1; });
    // A right click sends back or switches what is carried, and a right drag turns the view: so the mouse's right
    // button acts only once it is let go where it went down. The gamepad's button acts as it goes down.
    player.InteractAlternate.OnPerformed.Subscribe(this, [this] {
        if (!IsPlayingOrTalking())
            return;
        if (Devices::Get().WentDown(engine::Key::MouseRight))
            rightClickFrom = Devices::Get().MousePosition();
        else
            OnInteractAlternate.Raise();
    });

    auto& ui = playerInputActions.UI;
    Forward(ui.Escape, OnEscape, playing, PlayClick);
    Forward(ui.Journal, OnJournal, emptyHanded, PlayClick);
    Forward(ui.NewPlant, OnNewPlant, inRoom);
    Forward(ui.NextRoom, OnNextRoom, inRoom);
    Forward(ui.FloorUp, OnFloorUp, inRoom);
    Forward(ui.FloorDown, OnFloorDown, inRoom);
    Forward(ui.PlantScrollLeft, OnPlantScrollLeft, playing);
    Forward(ui.PlantScrollRight, OnPlantScrollRight, playing);
    Forward(ui.Space, OnSpace, playingOrTalking);
    Forward(ui.SelectPlant, OnSelectPlant, emptyHanded);
    Forward(ui.InfoPlant, OnInfoPlant, playing);
}

void InputManager::Forward(engine::InputAction& action, Event<>& event, std::function<bool()> isAllowed,
                           void (*feedback)())
{
    action.OnPerformed.Subscribe(this, [&event, isAllowed = std::move(isAllowed), feedback] {
        if (!isAllowed())
            return;
        event.Raise();
        if (feedback)
            feedback();
    });
}

void InputManager::OnUpdate()
{
    FinishRightClick();
    if (gamePause)
        return;
    PollCameraActions();
    PollMouseDrags();
    PollTouches();
}

void InputManager::FinishRightClick()
{
    if (!rightClickFrom)
        return;
    const Devices& devices = Devices::Get();
    if (glm::distance(devices.MousePosition(), *rightClickFrom) >= kClickWobble)
        rightClickFrom.reset();
    else if (!devices.IsHeld(engine::Key::MouseRight) && std::exchange(rightClickFrom, std::nullopt) &&
             IsPlayingOrTalking())
        OnInteractAlternate.Raise();
}

bool InputManager::IsPlayingOrTalking() const
{
    return !gamePause || InputGates::IsDialogueActive();
}

void InputManager::PollCameraActions()
{
    const auto& camera = playerInputActions.Camera;
    if (const Vec2 move = camera.Move.Value(); !IsZero(move))
        OnCameraMove.Raise({move});
    if (const Vec2 rotate = camera.Rotate.Value(); !IsZero(rotate))
        OnCameraRotation.Raise({rotate});
    if (const float zoom = engine::NormalizedOrZero(camera.Zoom.Value()).y; zoom != 0)
        OnMouseScroll.Raise({zoom});
}

void InputManager::PollMouseDrags()
{
    const auto& camera = playerInputActions.Camera;
    if (camera.HoldDrag.WasPressedThisFrame() || camera.HoldRotate.WasPressedThisFrame())
        dragFromInterface = IsPointerOver(engine::LayerMask::All());
    const Vec2 drag = dragFromInterface ? Vec2(0) : camera.Drag.Value();
    // Held long enough, the left button drags the room along with the pointer.
    const bool pans = CountHold(camera.HoldDrag, dragHoldTime) && !dragFromInterface && CameraMovement::Instance;
    if (!pans)
        mouseGrab.LetGo();
    else if (const auto pan = mouseGrab.Follow(GetPointerPosition()); pan && !IsZero(*pan))
        OnCameraMove.Raise({*pan, true});
    if (CountHold(camera.HoldRotate, rotateHoldTime) && !IsZero(drag))
        OnCameraRotation.Raise({Vec2(-drag.x, drag.y) * kDragRotateFactor});
}

void InputManager::PollTouches()
{
    if (GetTouchesCount() == 0)
        touchFromInterface.reset();
    else if (!touchFromInterface)
        touchFromInterface = IsPointerOver(engine::LayerMask::All());
    const bool mayPan = GetTouchesCount() == 1 && !touchFromInterface.value_or(false) && !InputGates::IsCarrying() &&
                        !IsInteractingWithUI();
    const TouchGestures::Request request = gestures.Read(mayPan);
    if (request.pan)
        OnCameraMove.Raise({*request.pan});
    if (request.zoom)
        OnMouseScroll.Raise({*request.zoom});
    if (request.turn)
        OnCameraRotation.Raise({Vec2(*request.turn, 0)});
}

int InputManager::GetTouchesCount() const
{
    return static_cast<int>(Devices::Get().Fingers().size());
}

bool InputManager::IsInteractingWithUI() const
{
    return !gestures.IsPanning() && IsPointerOver(engine::LayerMask::All());
}

bool InputManager::IsOverInterfaceControl() const
{
    if (gestures.IsPanning())
        return false;
    // A press goes to the nearest of the topmost element and its ancestors that listens to the pointer.
    for (const Entity* element = engine::Interface::Get().HitAt(GetPointerPosition()); element;
         element = element->Parent())
        if (std::ranges::any_of(element->FindAll<engine::IPointerListener>(), [](engine::IPointerListener* listener) {
                return dynamic_cast<const engine::Component&>(*listener).IsActiveAndEnabled();
            }))
            return true;
    return false;
}

bool InputManager::IsPointerOver(engine::LayerMask interfaceLayers) const
{
    return std::ranges::any_of(engine::Interface::Get().Raycast(GetPointerPosition()),
                               [&](const Entity* element) { return interfaceLayers.Contains(element->layer); });
}

Vec3 InputManager::GetPointerPosition() const
{
    return {glm::clamp(Devices::Get().PointerPosition(), Vec2(0), Vec2(engine::Screen::Size())), 0};
}

Vec3 InputManager::GetPointerDelta() const
{
    return {Devices::Get().PointerDelta(), 0};
}

Vec3 InputManager::GetSelectedMapPosition(Ref<Entity>& selectedTransform)
{
    engine::Physics& physics = engine::Physics::Get();
    const engine::Ray ray = PointerRay();
    selectedTransform = nullptr;
    if (const auto ground = physics.Raycast(ray, kRayLength, placementLayermask))
        lastPosition = ground->point;
    if (const auto surface = physics.Raycast(ray, kRayLength, surfaceToPlaceLayermask)) {
        selectedTransform = surface->collider->Owner();
        if (const auto below = physics.Raycast({surface->point, -engine::kUp}, kRayLength, placementLayermask))
            lastPosition = below->point;
    }
    return lastPosition;
}

Ref<PlacedObject> InputManager::GetSelectedObject()
{
    for (const engine::LayerMask mask : {plantsLayermask, potsLayermask})
        if (const auto hit = engine::Physics::Get().Raycast(PointerRay(), kRayLength, mask))
            return lastSelectedObject = hit->collider->entity().FindInParents<PlacedObject>();
    return lastSelectedObject;
}

engine::Ray InputManager::PointerRay() const
{
    return (sceneCamera ? sceneCamera : engine::Camera::Main)->ScreenPointToRay(GetPointerPosition());
}

} // namespace game
