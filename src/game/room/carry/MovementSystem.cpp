#include "game/room/carry/MovementSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/input/SceneHits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/camera/FollowCamera.h"
#include "game/foundation/input/InputGates.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/room/Tags.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/carry/MovableItem.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/carry/WaitingPlace.h"
#include "game/room/devices/Humidifyer.h"
#include "game/room/devices/Lamp.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/floors/WallForPlants.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/zones/EnvironmentManager.h"
#include "game/story_ui/menu/GameMenuUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace game {

namespace {

using engine::Camera;
using engine::Devices;

constexpr float kSmoothTime = 0.05F;
/// Pixels. A hand that wobbles less than this is clicking.
constexpr float kDragDistance = 12;
/// Seconds. A shorter drag is a click made on the move: the thing goes on following. A quick hand drags a thing across
/// the room in a fifth of a second.
constexpr double kShortestDrag = 0.15;
constexpr float kDegreesPerNotch = 15;
/// Seconds. The second press of a double click comes sooner than this after the first.
constexpr double kDoubleClick = 0.5;
/// Pixels of a drag by the thing itself over which it keeps the grip it was taken by, and over which that grip then
/// fades, until its foot is at the pointer.
constexpr float kGripKept = 24;
constexpr float kGripFade = 96;
/// Two feet closer in height than this stand on one level.
constexpr float kLevel = 0.05F;
/// Halvings of the way from the last point on the room to a pointer past its edge, which find that edge within a pixel
/// over the whole screen.
constexpr int kEdgeSteps = 11;
/// Pixels. A pointer no further than this past the room's edge still holds what follows it at that edge; one further
/// off has left it at its last place in the room.
constexpr float kJustPastTheEdge = 64;

/// On one plant wall, or on tops of one height.
bool OnOneLevel(const CarryTarget& a, const CarryTarget& b)
{
    return a.wall == b.wall && (a.wall || std::abs(a.foot.y - b.foot.y) < kLevel);
}

Vec2 Pointer()
{
    return InputManager::Instance->GetPointerPosition();
}

bool UsesFinger()
{
    return Devices::Get().Pointer() == engine::PointerDevice::Touch;
}

/// A mouse or gamepad button that went down there and then has just been let go, after more than a click.
bool EndsADrag(Vec2 from, double since)
{
    const bool letGo = Devices::Get().WentUp(engine::Key::MouseLeft) || Devices::Get().WentUp(engine::Key::PadSouth);
    return letGo && glm::distance(Pointer(), from) >= kDragDistance && engine::Time::Now() - since >= kShortestDrag;
}

Vec2 StartPoint()
{
    const auto safe = engine::Platform::Get().SafeArea();
    return (safe.origin + safe.size / 2.0F) * Vec2(1, 0.75F);
}

} // namespace

void MovementSystem::OnCreate()
{
    Instance = this;
    Layers::AllowContacts();
    environmentDetectionCollider->SetActive(false);
    itemCollection = GetAllMovableItems();
}

void MovementSystem::OnStart()
{
    InputManager::Instance->OnInteract.Subscribe(this, &MovementSystem::Interact);
    InputManager::Instance->OnInteractAlternate.Subscribe(this, &MovementSystem::Alternate);
    inputActions.Camera.Zoom.Enable();
    control->Hide();
}

void MovementSystem::StartMovingTransform(Entity& selected, bool isCreated, IMovable& movable)
{
    Take(selected, movable, isCreated ? Arrival::AtStartPoint : Arrival::InPlace);
}

void MovementSystem::Take(Entity& selected, IMovable& movable, Arrival arrival)
{
    if (isMoving || (awaited && awaited.Get() != &movable))
        return;
    const bool isCreated = arrival != Arrival::InPlace;
    awaited = nullptr;
    item = movable;
    plant = selected.Find<Plant>();
    state = MoveState::None;
    press = {};
    inTheRoomAt.reset();
    lastSwitch.reset();
    targetFoot = selected.Position();
    targetRotation = selected.Rotation();
    pickUpPose = isCreated ? std::nullopt : std::optional(Pose{targetFoot, selected.Euler().y});
    waitingView.reset();
    shownWaiting = false;
    viewRestedWaiting = false;
    neighbours.Forget();
    if (arrival == Arrival::AtStartPoint)
        WaitAtStartPoint();
    else if (arrival == Arrival::UnderPointer)
        Move(Pointer());

    velocity = Vec3(0);
    ghost->SetPosition(targetFoot + engine::kUp * PlacementCheck::kLift);
    selected.SetParent(*ghost);
    selected.SetLocalPosition(Vec3(0));
    environmentDetectionCollider->SetActive(bool(plant));
    movable.StartMoving();
    // Something new waits at the start point, in the room and in view, to be taken from there.
    AnnounceStart(isCreated);
    SoundManager::Instance->Vibro();
}

void MovementSystem::AnnounceStart(bool isCreated)
{
    const Entity& thing = item->entity();
    const Lamp* lamp = thing.Find<Lamp>();
    isPlant = bool(plant);
    isLampHumidifier = lamp || thing.Find<Humidifyer>();

    ItemPassthrough.Raise(item->PassThroughItem());
    if (thing.tag == Tags::kTrash)
        OnStartMovingTrash.Raise();
    if (isPlant || isLampHumidifier)
        OnStartMovingItem.Raise();
    if (isPlant)
        OnStartMovingPlant.Raise();
    else if (isLampHumidifier && !(lamp && lamp->IsCandle()))
        OnStartMovingLamp_Humidifier.Raise();
    OnStartGrabbing.Raise();
    isMoving = true;

    if (isCreated)
        return;
    if (std::exchange(IsFirstPlantMoved, false))
        OnFirstPlantMoved.Raise();
    else if (!isPlant && std::exchange(IsFirstObjectMoved, false))
        OnFirstObjectMoved.Raise();
}

void MovementSystem::Grab(IMovable& movable, bool isCreated)
{
    if (IsBusy())
        return;
    Take(movable.entity(), movable, isCreated ? Arrival::UnderPointer : Arrival::InPlace);
    RememberPress();
    press.grabbing = true;
    press.byTheThing = true;
    if (!isCreated)
        return;
    // It is already on the move: its foot is where the pointer points, and it follows from the first frame.
    press.drawnOut = true;
    press.dragged = true;
    press.foot = press.pointer;
    state = MoveState::Move;
}

Vec2 MovementSystem::Grip(Vec2 pointer) const
{
    const Vec2 grip = press.pointer - press.foot;
    if (!press.byTheThing)
        return grip;
    const float beyond = glm::distance(pointer, press.pointer) - kGripKept;
    return grip * (1 - std::clamp(beyond / kGripFade, 0.0F, 1.0F));
}

Vec2 MovementSystem::Grip() const
{
    return Grip(Pointer());
}

std::optional<CarryTarget> MovementSystem::HeldFor(Vec2 pointer) const
{
    return HoldAt(pointer).target;
}

MovementSystem::Held MovementSystem::HoldAt(Vec2 pointer) const
{
    const Vec2 grip = Grip(pointer);
    const Held held{TargetAt(pointer - grip), grip};
    if (!press.byTheThing || grip == Vec2(0))
        return held;
    const auto aimed = TargetAt(pointer);
    if (!aimed || aimed->aloft || (held.target && OnOneLevel(*held.target, *aimed)))
        return held;
    // Over where the thing was seen as it was taken, the pointer may be on its own leaves, and it keeps to where it
    // stood; but a top above that, such as the sill over the floor before it, is what the pointer is seen on.
    const bool above = held.target && !held.target->wall && !aimed->wall && aimed->foot.y > held.target->foot.y;
    if (press.seen.Contains(pointer) && !above)
        return held;
    return {aimed, Vec2(0)};
}

void MovementSystem::FollowPointer()
{
    if (!item || UsesFinger())
        return;
    RememberPress();
    press.foot = press.pointer;
    state = MoveState::Move;
}

IMovable* MovementSystem::Carried() const
{
    return item.Get();
}

Plant* MovementSystem::GetMovingPlant() const
{
    return plant.Get();
}

void MovementSystem::RememberPress()
{
    inTheRoomAt.reset();
    press = {Pointer(), Camera::Main->WorldToScreen(targetFoot), targetRotation, engine::Time::Now()};
    press.seen = SeenArea();
}

void MovementSystem::UnavailableWhileCarrying(engine::Control& button)
{
    OnStartGrabbing.Subscribe(&button, [&button] { button.interactable = false; });
    OnStopGrabbing.Subscribe(&button, [&button] { button.interactable = true; });
}

bool MovementSystem::TakesPress() const
{
    return item && IsRoomInReach() && !Devices::Get().IsPressUsedUp();
}

bool MovementSystem::IsRoomInReach()
{
    return !InputManager::Instance->gamePause && !InputGates::IsMainMenuActive() && !GameMenuUI::IsRoomCovered();
}

void MovementSystem::Interact()
{
    // A card that only shows something, such as the to-do list, takes no press: the carried thing has it.
    if (!TakesPress() || InputManager::Instance->IsOverInterfaceControl())
        return;
    // Otherwise the press would also pick up what lies under it and, held, pan the camera.
    Devices::Get().UseUpPress();
    waitingView.reset();
    SoundManager::Instance->Vibro();

    // A mouse or a gamepad cannot let go of what turns or follows with it: the next press sets it down, a following
    // thing when the press ends, where a drag from it is let go. Refused, it stays where it was shown, in the hand.
    if (!UsesFinger() && state == MoveState::Rotate) {
        state = MoveState::None;
        if (!ThrowAtCan())
            TryStopMoving();
        return;
    }
    if (!UsesFinger() && state == MoveState::Move) {
        if (!ThrowAtCan()) {
            Follow();
            Hold(heldGrip);
            press.setsDown = true;
        }
        return;
    }
    state = GetState();
    RememberPress();
    // The Move handle hands the thing to the pointer, so that it goes where the pointer points. A finger keeps it
    // where it was, above the handle, or it would hide the very spot it is aimed at.
    const bool onHandle = control->HandleAt(Pointer()) == MoveState::Move;
    if (state == MoveState::Move && !UsesFinger() && onHandle)
        press.foot = press.pointer;
    if (state == MoveState::Move) {
        Hold(Grip());
        press.onItself = !onHandle;
        press.byTheThing = !onHandle;
    }
    // A switch that goes leaves its place empty: the second half of a double click on it must not set the thing down.
    const bool secondOfDoubleClick = lastSwitch && glm::distance(lastSwitch->pointer, press.pointer) < kDragDistance &&
                                     press.time - lastSwitch->time < kDoubleClick;
    if (state == MoveState::Toggle)
        lastSwitch = press;
    if (state == MoveState::Toggle && control->IsNextLightHandleAt(Pointer()))
        item->entity().Get<Lamp>().SwitchOver();
    else if (state == MoveState::Toggle)
        item->SwitchTo(!item->isWorking);
    else if (state == MoveState::Remove)
        RemoveCarried();
    else if (state == MoveState::None && !secondOfDoubleClick && !control->IsEmptyPlaceAt(press.pointer) &&
             !ThrowAtCan() && !TryStopMoving() && IsOnAnotherThing(press.pointer))
        // The player reached for something else, which the full hand cannot take: what would free it calls.
        control->Beckon();
}

bool MovementSystem::IsOnAnotherThing(Vec2 screenPoint) const
{
    const Entity* hit = engine::SceneHits::Get().HitAt(screenPoint);
    const auto* other = hit ? hit->FindInParents<Carriable>() : nullptr;
    return other && other->IsMovable() && !other->entity().IsWithin(item->entity());
}

bool MovementSystem::ThrowAtCan()
{
    // Trash set down with a press on a can, or on the arrow over it, goes in as if it had been dragged there. Set down
    // sets down, even where its disc is drawn over a can.
    if (item->entity().tag != Tags::kTrash || control->IsPlaceHandleAt(Pointer()))
        return false;
    const TrashCanUI* can = TrashCanUI::At(Pointer(), item->entity());
    if (!can)
        return false;
    Move(Vec2(Camera::Main->WorldToScreen(can->Mouth())));
    TryStopMoving();
    return true;
}

MoveState MovementSystem::GetState() const
{
    const MoveState handle = control->HandleAt(Pointer());
    if (handle != MoveState::None || control->IsPlaceHandleAt(Pointer()))
        return handle;
    // The thing itself serves as its Move handle too, its leaves as well as its body: a press on a plant's leaves is a
    // press on the plant, here as when it stands in the room.
    const engine::Ray ray = Camera::Main->ScreenPointToRay(Pointer());
    const auto under = [&ray](const engine::Collider& part) {
        return part.WorldShape().Intersect(ray, engine::View::kFarPlane).has_value();
    };
    if (under(item->entity().Get<engine::Collider>()))
        return MoveState::Move;
    for (const engine::Collider* part : item->entity().FindAllInChildren<engine::Collider>())
        if (part->entity().layer == Layers::kFoliage && under(*part))
            return MoveState::Move;
    return MoveState::None;
}

void MovementSystem::Alternate()
{
    if (!TakesPress())
        return;
    Devices::Get().UseUpPress();
    item->RightClickAction();
    if (!item->entity().IsActiveSelf())
        ClearElements();
    else if (plant)
        CancelMoving();
}

void MovementSystem::WaitAtStartPoint()
{
    // It waits where it will be seen once the view has come to rest, as it does while a drawer that covered the start
    // point closes, so that it is never first shown where it cannot stay.
    const engine::View view = RestingView();
    if (waitingView != view) {
        waitingView = view;
        lookedRound = false;
        if (const auto target = CarryTarget::Find(view.RayThrough(StartPoint()), item->entity()))
            Aim(*target);
        // While the player moves the view, it stays at the start point, and looks round once the view is still; and
        // it looks round once the room has heard that it is carried, which shows the other plants' badges.
        if (shownWaiting || !isMoving)
            return;
    }
    if (std::exchange(lookedRound, true))
        return;
    // A start point that something else stands on, that the player could not see the new thing at, or where it would
    // hide a plant, gives way to the nearest place where it may stand, shows and hides none; so it neither jumps about
    // while the view moves nor stands inside another thing. Pot to pot with what stands there, it would seem to come
    // out in among it: a place apart goes first, and the start point itself serves before a place nearby that touches
    // something too.
    const WaitingPlace around(*item, view, control->entity());
    const bool fits = item->CouldStandAt(targetFoot) && around.Shows(targetFoot);
    const auto place = around.Instead(StartPoint(), targetFoot, fits);
    if (!place)
        return;
    targetFoot = *place;
    if (plant)
        plant->ChangePot(false);
    // Its handles find their way round it where it is now.
    control->Rethink();
}

void MovementSystem::KeepWaiting()
{
    WaitAtStartPoint();
    // The handles were laid out round it as the view showed it while it came to rest: once it has, they find their way
    // round it as it is seen.
    const bool atRest = Camera::Main->GetView() == RestingView();
    if (atRest && !std::exchange(viewRestedWaiting, true))
        control->Rethink();
    viewRestedWaiting = atRest;
    if (shownWaiting || atRest)
        return;
    // While the view glides to rest, as after a drawer closes, it goes straight to where it waits until it has been
    // drawn, rather than glide there from where the start point was in a view that is gone.
    ghost->SetPosition(targetFoot + engine::kUp * PlacementCheck::kLift);
    velocity = Vec3(0);
    item->CheckIfCanPlace(targetFoot);
}

void MovementSystem::FitZoneDetector()
{
    // The zones drawn are those that the plant reads: its body where it would be set down, not where it trails behind
    // the pointer.
    environmentDetectionCollider->SetPosition(targetFoot);
    environmentDetectionCollider->SetRotation(targetRotation);
    environmentDetectionCollider->Get<engine::Collider>().SetLocalShape(
        plant->entity().Get<engine::Collider>().LocalShape());
}

engine::View MovementSystem::RestingView()
{
    if (CameraMovement::Instance && CameraMovement::Instance->virtualCamera)
        return CameraMovement::Instance->virtualCamera->RestingView();
    return Camera::Main->GetView();
}

void MovementSystem::OnUpdate()
{
    if (!item)
        return;
    if (waitingView && state == MoveState::None)
        KeepWaiting();
    TurnByWheel();
    WatchPressOnInterface();
    // Over a control of the interface, such as the panel, what follows the pointer waits where it was in the room,
    // rather than go out of sight under it. A card that answers no press leaves it to the pointer.
    const bool overInterface = !UsesFinger() && InputManager::Instance->IsOverInterfaceControl();
    // Pressed on itself, it stays where it was shown until the press has become a drag.
    const bool clicking = press.grabbing && press.onItself && !press.dragged;
    if (state == MoveState::Move && !pressOnInterface && !overInterface && !clicking)
        Follow();
    else if (state == MoveState::Rotate)
        Rotate();

    const Vec3 lifted = targetFoot + engine::kUp * PlacementCheck::kLift;
    ghost->SetPosition(engine::SmoothDamp(ghost->Position(), lifted, velocity, kSmoothTime, engine::Time::Delta()));
    item->entity().SetRotation(targetRotation);
    item->CheckIfCanPlace(targetFoot);
    if (plant) {
        plant->SenseZones();
        FitZoneDetector();
    }
    if (press.grabbing)
        FollowGrab();
    else if (state == MoveState::Rotate && EndsADrag(press.pointer, press.time))
        state = MoveState::None;
}

void MovementSystem::WatchPressOnInterface()
{
    using engine::Key;
    const Devices& devices = Devices::Get();
    if (!devices.IsHeld(Key::MouseLeft) && !devices.IsHeld(Key::PadSouth)) {
        pressOnInterface = false;
        return;
    }
    // A press that draws a plant out of the panel holds the new plant, which goes with the drag.
    if ((devices.WentDown(Key::MouseLeft) || devices.WentDown(Key::PadSouth)) && !press.grabbing && !UsesFinger())
        pressOnInterface = InputManager::Instance->IsOverInterfaceControl();
}

void MovementSystem::Hold(Vec2 grip)
{
    if (UsesFinger())
        return;
    inTheRoomAt.reset();
    press.pointer = Pointer();
    press.foot = press.pointer - grip;
    press.seen = SeenArea();
    press.time = engine::Time::Now();
    press.grabbing = true;
    press.dragged = false;
    press.setsDown = false;
    press.onItself = false;
}

void MovementSystem::FollowGrab()
{
    using engine::Key;
    const Devices& devices = Devices::Get();
    if (devices.IsHeld(Key::MouseLeft) || devices.IsHeld(Key::PadSouth) || devices.IsHeld(Key::Touch)) {
        if (glm::distance(Pointer(), press.pointer) >= kDragDistance) {
            press.dragged = true;
            state = MoveState::Move;
        }
        return;
    }
    press.grabbing = false;
    // Drawn out of the panel and let go over the interface, it was never meant for the room.
    if (press.drawnOut && IsRoomInReach() && InputManager::Instance->IsInteractingWithUI()) {
        RemoveCarried();
        return;
    }
    if (UsesFinger() || !IsRoomInReach())
        return;
    // A click on a thing that stands still in the hand sets it down where it stands.
    if (press.onItself && !press.dragged) {
        TryStopMoving();
        return;
    }
    // Out of the panel, the drag began on it: it is never a click.
    const bool dragged = press.dragged && (press.drawnOut || engine::Time::Now() - press.time >= kShortestDrag);
    if (dragged || press.setsDown)
        TryStopMoving();
}

void MovementSystem::OnLateUpdate()
{
    // What is carried can be deleted from outside, when a creative room is cleared.
    if (isMoving && !item)
        ClearElements();
    if (!item)
        return;
    // What lies over the room leaves nothing of it to steer, and the handles wait out of sight until it goes.
    if (!IsRoomInReach()) {
        control->Cover();
        return;
    }
    const bool creative = CurrentProgress().CreativeMode;
    const auto* humidifier = item->entity().Find<Humidifyer>();
    const auto* lamp = item->entity().Find<Lamp>();
    const bool hasToggle = !creative && item->isWorkingItem && (!humidifier || humidifier->HasToggle());
    const bool dragging = state == MoveState::Move || state == MoveState::Rotate;
    // What took it out of a drawer may have closed the drawer since.
    if (waitingView && state == MoveState::None && !shownWaiting)
        KeepWaiting();
    const engine::Area seen = SeenArea();
    shownWaiting = true;
    control->Show(
        seen,
        {.handles = UsesFinger() ? InputManager::Instance->GetTouchesCount() == 0 : !dragging,
         .rotate = !(plant && plant->IsWallPlant()),
         .remove = isPlant || creative,
         .sendsBack = isPlant && !creative,
         .toggleOn = hasToggle && !item->isWorking,
         .toggleOff = hasToggle && item->isWorking,
         .toggleNext = hasToggle && lamp && lamp->HasSecondProjector() && lamp->isWorking,
         .nextLight = hasToggle && lamp && lamp->HasSecondProjector(),
         .dragged = state,
         // A new thing waiting at the start point moves only with the view.
         .stays = std::exchange(handlesFoot, targetFoot) == targetFoot || waitingView,
         .refused = item->IsRefused()},
        [&] { return neighbours.Around(seen, item->entity(), targetFoot); },
        CarryNeighbours::BadgeInHand(plant.Get(), Lag()));
}

Vec3 MovementSystem::Lag() const
{
    return targetFoot + engine::kUp * PlacementCheck::kLift - ghost->Position();
}

engine::Area MovementSystem::SeenArea() const
{
    const engine::View view = Camera::Main->GetView();
    const engine::Area seen = BodyOnScreen(item->entity(), view, Lag());
    if (seen.IsEmpty()) {
        const Vec2 foot(view.ToScreen(targetFoot));
        return {foot, foot};
    }
    return seen;
}

std::optional<CarryTarget> MovementSystem::TargetAt(Vec2 screenPoint) const
{
    return CarryTarget::Find(Camera::Main->ScreenPointToRay(screenPoint), item->entity());
}

void MovementSystem::Move(Vec2 screenPoint)
{
    if (const auto target = TargetAt(screenPoint))
        Aim(*target);
}

void MovementSystem::Follow()
{
    Vec2 pointer = Pointer();
    Held held = HoldAt(pointer);
    const auto inTheRoom = [&] {
        return held.target && MeetsTheRoom(Camera::Main->ScreenPointToRay(pointer - held.grip));
    };
    // Past the room's edge the pointer meets nothing of the room: what follows it stays in the room rather than float
    // away out of it. Just past the edge, it goes to that edge on the way to the pointer, however far the pointer went
    // in one frame, so that it is seen by the pointer and refused there if it hangs over the edge; further off, it
    // waits at its last place in the room.
    if (!inTheRoom() && inTheRoomAt) {
        Vec2 in = *inTheRoomAt;
        Vec2 out = pointer;
        for (int step = 0; step < kEdgeSteps; ++step) {
            const Vec2 middle = (in + out) / 2.0F;
            (IsOnTheRoom(middle) ? in : out) = middle;
        }
        if (glm::distance(in, pointer) > kJustPastTheEdge)
            return;
        pointer = in;
        held = HoldAt(pointer);
    }
    if (!inTheRoom())
        return;
    inTheRoomAt = pointer;
    heldGrip = held.grip;
    Aim(*held.target);
}

bool MovementSystem::IsOnTheRoom(Vec2 pointer) const
{
    return MeetsTheRoom(Camera::Main->ScreenPointToRay(pointer - Grip(pointer)));
}

bool MovementSystem::MeetsTheRoom(const engine::Ray& ray) const
{
    constexpr float kFarthest = 300;
    const auto hits = engine::Physics::Get().RaycastAll(
        ray, kFarthest, {Layers::kSurface, Layers::kWall, Layers::kItem, Layers::kBlock});
    return std::ranges::any_of(hits, [&](const engine::Hit& hit) {
        return !hit.collider->entity().IsWithin(item->entity()) && SwitchFloorButton::Shows(*hit.collider);
    });
}

void MovementSystem::Aim(const CarryTarget& target)
{
    targetFoot = target.foot;
    if (plant)
        plant->ChangePot(target.wall != nullptr);
    if (target.wall)
        targetRotation = target.wall->PotRotation();
}

void MovementSystem::Rotate()
{
    if (plant && plant->IsWallPlant())
        return;
    const float angle = engine::SignedAngle(Pointer() - press.foot, press.pointer - press.foot);
    targetRotation = engine::AngleAxis(angle, engine::kUp) * press.rotation;
}

void MovementSystem::TurnByWheel()
{
    const engine::InputAction& zoom = inputActions.Camera.Zoom;
    const bool notch = Devices::Get().Wheel().y != 0 || zoom.WasPressedThisFrame();
    if (!notch || !IsRoomInReach() || (plant && plant->IsWallPlant()))
        return;
    const Quat turn = engine::AngleAxis(glm::sign(zoom.Value().y) * kDegreesPerNotch, engine::kUp);
    targetRotation = turn * targetRotation;
    press.rotation = turn * press.rotation;
}

bool MovementSystem::TryStopMoving()
{
    item->entity().SetRotation(targetRotation);
    if (!item->CheckIfCanPlace(targetFoot)) {
        // It stays in the hand where it was refused, with the cause shown, and no longer follows the pointer.
        state = MoveState::None;
        Refuse();
        return false;
    }
    OnFirstObjectPlaced.Raise();
    StopMovingTransform();
    return true;
}

void MovementSystem::Refuse()
{
    if (!item)
        return;
    item->StartMoving();
    OnCannotPlacedObject.Raise();
}

void MovementSystem::RefuseForAFullHand()
{
    Refuse();
    // What would free the hand calls where the player can see it, beside what is carried.
    if (item)
        control->Beckon();
}

void MovementSystem::StopMovingTransform()
{
    IMovable& dropped = *item;
    // From the origin no rounding comes between the target and where the thing ends up.
    ghost->SetPosition(Vec3(0));
    dropped.entity().SetPosition(targetFoot);
    pickUpPose.reset();
    if (dropped.trashInCan) {
        dropped.entity().Get<MovableItem>().RemoveTrash();
        removedTrash.push_back(dropped.MoveId);
    } else {
        dropped.StopMoving();
        if (CurrentProgress().IsTutorial)
            OnFirstPlantPlaced.Raise();
    }
    ClearElements();
    ItemPassthrough.Raise("Exit");
}

void MovementSystem::RemoveCarried()
{
    if (!item)
        return;
    Entity& thing = item->entity();
    if (plant)
        CancelMoving();
    thing.SetActive(false);
    thing.Destroy();
    ClearElements();
}

void MovementSystem::CancelMoving()
{
    Plant& returned = *plant;
    OnCancelMoving.Raise(returned.GetObjectSO(), returned.GetGUID());
    returned.entity().SetActive(false);
    returned.entity().Destroy();
    ClearElements();
    if (std::exchange(IsFirstPlantCanceled, false))
        OnFirstPlantCanceled.Raise();
}

void MovementSystem::ClearElements()
{
    control->Hide();
    environmentDetectionCollider->SetActive(false);
    item = nullptr;
    plant = nullptr;
    state = MoveState::None;
    waitingView.reset();
    // The tasks and the score that follow must see the plants in the light that they have now.
    engine::Physics::Get().ReportContacts();
    AllServices::Single<ISaveLoadService>()->SaveProgress();

    isMoving = false;
    EnvironmentManager::Instance->HideSunlight();
    EnvironmentManager::Instance->HideHumidity();
    OnStopMovingItem.Raise();
    if (std::exchange(isPlant, false))
        OnStopMovingPlant.Raise();
    if (std::exchange(isLampHumidifier, false))
        OnStopMovingLamp_Humidifier.Raise();
    OnStopGrabbing.Raise();
}

} // namespace game
