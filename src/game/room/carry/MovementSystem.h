#pragma once

#include "engine/render/View.h"
#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/input/PlayerInputActions.h"
#include "game/foundation/services/ISavedProgress.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/carry/MoveState.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Control;
}

namespace game {

class CarryGizmo;
struct CarryTarget;
class IMovable;
class Plant;
struct ObjectSO;

/// Carries one thing at a time, and saves where the room's things stand.
///
/// A press on a thing lifts it and shows the handles. Move makes it follow the pointer and Rotate turn with it; a press
/// away from the handles sets it down, and one on a can or its arrow throws trash in. A finger drags a handle; a mouse
/// or a gamepad cannot let go of the pointer, so there the next press sets the following or turning thing down. A thing
/// can also be dragged, straight away or once it is carried, by itself or by Move: a mouse or a gamepad sets it down
/// where the drag ends, if it may stand there. Only the interface's controls keep a press from the carried thing: one
/// on a card that just shows something sets it down as a press in the room would.
class MovementSystem final : public engine::Component, public ISavedProgress {
public:
    struct Pose {
        Vec3 position;
        float yaw = 0;
    };

    static inline Ref<MovementSystem> Instance;

    /// The carried thing's parent.
    Ref<Entity> ghost;
    /// Where the room's things are looked for.
    Ref<Entity> map, environmentParent;
    /// Optional. Its things are found even while it is hidden.
    Ref<Entity> secondFloor;
    /// Active only while a plant is carried.
    Ref<Entity> environmentDetectionCollider;
    Ref<CarryGizmo> control;
    /// The creative catalogue sets it: makes a saved item anew, or gives null for one that it does not know.
    std::function<IMovable*(int levelNumber, const std::string& itemGUID, float worldPositionY)> loadItem;

    /// Still false during the start events, and still true during the save that ends a carry.
    bool isMoving = false;
    /// Gathered at creation; in creative mode again at every save and floor switch.
    std::vector<Ref<IMovable>> itemCollection;

    Event<> OnStartMovingTrash;
    /// For plants, lamps and humidifiers.
    Event<> OnStartMovingItem;
    /// These two are also raised, with nothing carried, to show and hide the plants' scores.
    Event<> OnStartMovingPlant, OnStopMovingPlant;
    /// A candle raises only the second.
    Event<> OnStartMovingLamp_Humidifier, OnStopMovingLamp_Humidifier;
    /// For every carry: the last of the start events, and the last of the stop events.
    Event<> OnStartGrabbing, OnStopGrabbing;
    /// For every carry, after the save.
    Event<> OnStopMovingItem;
    Event<> OnCannotPlacedObject;
    /// Once each: the first thing of any kind picked up in the room, the next that is no plant, the first plant sent
    /// back.
    Event<> OnFirstPlantMoved, OnFirstObjectMoved, OnFirstPlantCanceled;
    /// Before every drop.
    Event<> OnFirstObjectPlaced;
    /// After every drop during the tutorial, but for thrown trash.
    Event<> OnFirstPlantPlaced;
    /// A plant goes back to the panel; with its skin's GUID.
    Event<const ObjectSO&, const std::string&> OnCancelMoving;
    /// For the pets: the thing's kind at the pick-up, and "Exit" after a drop.
    Event<const std::string&> ItemPassthrough;

    /// A new thing appears near the middle of the screen, and follows a mouse or a gamepad from there. Ignored while
    /// the system is busy with another.
    void StartMovingTransform(Entity& selected, bool isCreated, IMovable& movable);
    /// Picks up a thing that the pointer is holding down, so that a drag takes it along. A new one, drawn out of the
    /// panel, comes into the room under the pointer; let go over the interface, it goes back.
    void Grab(IMovable& movable, bool isCreated = false);
    /// Makes the carried thing follow a mouse or gamepad pointer, as its Move handle would.
    void FollowPointer();
    /// Keeps the hand free for a thing that is on its way into it.
    void Await(Ref<IMovable> movable) { awaited = movable; }
    /// Sets the carried thing down, if it may stand where it is.
    bool TryStopMoving();
    /// Answers a press that the full hand cannot follow: the carried thing bounces as at a refused drop, which sounds.
    void Refuse();
    /// Answers a press for something new while the hand is full: it is refused, and the handles that free the hand
    /// call.
    void RefuseForAFullHand();
    /// Sends the carried plant back to the panel.
    void CancelMoving();
    /// Puts away whatever is carried: a plant goes back to the panel, and anything else is deleted.
    void RemoveCarried();

    bool IsMoving() const { return isMoving; }
    /// Something is carried or awaited.
    bool IsBusy() const { return isMoving || awaited; }
    MoveState State() const { return state; }
    IMovable* Carried() const;
    Plant* GetMovingPlant() const;
    /// Where the carried thing stood; nothing for a new one.
    const std::optional<Pose>& PickUpPose() const { return pickUpPose; }
    /// Where its foot would be if it were set down now.
    Vec3 Target() const { return targetFoot; }

    /// While it follows: from its foot on the screen to the pointer, were the pointer there. A thing taken by itself,
    /// such as a plant pressed by its leaves, is held by that grip at first, so that a small drag moves it as far as
    /// the pointer; further on the grip fades, until the foot is at the pointer.
    Vec2 Grip(Vec2 pointer) const;
    /// The grip with the pointer where it is.
    Vec2 Grip() const;
    /// Where a drag holds the thing with the pointer there: the surface under the pointer is the one it goes on. Taken
    /// by itself, while the pointer is still over where it stood when pressed, the grip alone places it, as what lay
    /// behind its leaves was not aimed at; past that, the grip only shifts it across the surface that the pointer is
    /// on, and where it would take the thing onto another, such as the floor before a sill, its foot goes to the
    /// pointer.
    std::optional<CarryTarget> HeldFor(Vec2 pointer) const;
    /// What the carried thing covers on the screen, in pixels, where it is headed.
    engine::Area SeenArea() const;
    /// From where the carried thing is to where it is headed: the ghost lags behind only for a moment.
    Vec3 Lag() const;
    bool IsThrownAway(const IMovable& movable) const;

    void ShowPlantInfo() { OnStartMovingPlant.Raise(); }
    void HidePlantInfo() { OnStopMovingPlant.Raise(); }
    void SwitchItemsMoveOnFirstFloorPossibility(bool turnOn);
    /// For a button that does nothing while something is carried: it shows as unavailable for as long.
    void UnavailableWhileCarrying(engine::Control& button);

    void LoadProgress(const PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

private:
    /// How things were at the last press.
    struct Press {
        Vec2 pointer{0};
        Vec2 foot{0}; ///< On the screen.
        Quat rotation;
        double time = 0;
        /// It picked the thing up, or took hold of it to make it follow, and is still held.
        bool grabbing = false;
        /// While held, the pointer went far enough to make it a drag.
        bool dragged = false;
        /// It was following when pressed: let go, a click sets it down too.
        bool setsDown = false;
        /// It stood still and the press was on the thing itself: let go without a drag, it was a click, and sets the
        /// thing down where it stands, as a click beside it would.
        bool onItself = false;
        bool drawnOut = false; ///< What it picked up is new, and came out of the panel under it.
        /// It was on the thing itself, not on a handle: the grip fades as the drag goes on.
        bool byTheThing = false;
        /// What the thing covered on the screen.
        engine::Area seen;
    };

    /// Where a thing comes into the hand: where it stands, or, new, at the start point or under the pointer.
    enum class Arrival { InPlace, AtStartPoint, UnderPointer };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Take(Entity& selected, IMovable& movable, Arrival arrival);
    bool TakesPress() const;
    /// Neither paused nor under the main menu or another window.
    static bool IsRoomInReach();
    void Interact();
    /// Whether the press was on a can while trash is carried, and not on Set down; the trash then goes in, if it may.
    bool ThrowAtCan();
    void Alternate();
    void RememberPress();
    MoveState GetState() const;
    /// Whether a press there is on a thing in the room other than the carried one, which could be picked up.
    bool IsOnAnotherThing(Vec2 screenPoint) const;

    /// A new thing stands at the start point, in the room as the view shows it, until it is taken from there.
    void WaitAtStartPoint();
    /// Keeps it where it waits, and puts it there at once while it has not yet been drawn.
    void KeepWaiting();
    /// What the room will show once the view has come to rest.
    static engine::View RestingView();
    void AnnounceStart(bool isCreated);
    /// A mouse or a gamepad takes hold of the thing with this press, by this grip: dragged, it is set down where it is
    /// let go.
    void Hold(Vec2 grip);
    void WatchPressOnInterface();
    void FollowGrab();
    /// Where the thing would stand for a pointer at that point of the screen.
    std::optional<CarryTarget> TargetAt(Vec2 screenPoint) const;
    /// What a drag holds the thing by, with the pointer there, and where.
    struct Held {
        std::optional<CarryTarget> target;
        Vec2 grip{0};
    };
    Held HoldAt(Vec2 pointer) const;
    void Move(Vec2 screenPoint);
    /// Moves a following thing where the pointer holds it, but only where that is on the room, and keeps the grip that
    /// it is held by. Past the room's edge, it goes to that edge on the way to the pointer.
    void Follow();
    /// Whether a pointer there holds the thing over something of the room.
    bool IsOnTheRoom(Vec2 pointer) const;
    /// Puts the zone detector where the carried plant would stand, in the shape of its body.
    void FitZoneDetector();
    /// Whether the ray meets something of the room that shows, other than the carried thing.
    bool MeetsTheRoom(const engine::Ray& ray) const;
    void Aim(const CarryTarget& target);
    void Rotate();
    void TurnByWheel();
    void StopMovingTransform();
    /// Ends every carry.
    void ClearElements();

    std::vector<Ref<IMovable>> GetAllMovableItems() const;

    Ref<IMovable> item;
    Ref<Plant> plant;
    Ref<IMovable> awaited;
    std::optional<Pose> pickUpPose;
    /// The view that the new thing's place at the start point was found in, while it waits there.
    std::optional<engine::View> waitingView;
    /// Whether a start point that is taken has been looked round for a free place in that view.
    bool lookedRound = false;
    /// Whether the new thing has been drawn where it waits.
    bool shownWaiting = false;
    /// Whether the view had come to rest in the last frame, while the new thing waits.
    bool viewRestedWaiting = false;
    MoveState state = MoveState::None;
    Press press;
    /// The grip that the last drag held the thing by: none where its foot went to the pointer.
    Vec2 heldGrip{0};
    /// Where the pointer last held the following thing over the room, since the last press.
    std::optional<Vec2> inTheRoomAt;
    /// The last press on a switch, during this carry.
    std::optional<Press> lastSwitch;
    /// A press that began on one of the interface's controls, such as a plant in the panel, is about the interface:
    /// what follows the pointer waits where it is until the button is let go.
    bool pressOnInterface = false;
    Vec3 targetFoot{0};
    /// Where the foot was when the handles were last laid out.
    Vec3 handlesFoot{0};
    Quat targetRotation;
    Vec3 velocity{0};
    PlayerInputActions inputActions;
    CarryNeighbours neighbours;
    std::vector<std::string> removedTrash;
    bool isPlant = false;
    bool isLampHumidifier = false;
    bool IsFirstPlantMoved = true;
    bool IsFirstObjectMoved = true;
    bool IsFirstPlantCanceled = true;
};

} // namespace game
