#pragma once

#include "engine/core/Ray.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/input/FloorGrab.h"
#include "game/foundation/input/PlayerInputActions.h"
#include "game/foundation/input/TouchGestures.h"

#include <optional>

namespace engine {
class Camera;
}

namespace game {

class PlacedObject;

/// Turns the input actions into the room's events, and answers questions about the pointer. One to a scene. A handler
/// that must be the only one to act on a press calls engine::Devices::UseUpPress.
class InputManager final : public engine::Component {
public:
    struct OnCameraMoveEventArgs {
        Vec2 inputVector;
        /// A mouse that drags the view gives how far the rig is to go, in world units along x and z, rather than a
        /// speed.
        bool isDistance = false;
    };
    struct OnCameraRotationEventArgs {
        Vec2 rotationVector;
    };
    struct OnMouseScrollEventArgs {
        float mouseScrollDeltaY;
    };

    static inline Ref<InputManager> Instance;

    /// Holds back every event, except that a dialogue still hears Interact, InteractAlternate and Space. The loading
    /// curtain clears it.
    bool gamePause = true;

    /// The main camera, unless another is set.
    Ref<engine::Camera> sceneCamera;
    // What the two queries of the grid placement mode cast against.
    engine::LayerMask placementLayermask;
    engine::LayerMask plantsLayermask;
    engine::LayerMask potsLayermask;
    engine::LayerMask surfaceToPlaceLayermask;

    Event<> OnEscape;
    /// Not while the pointer is over the interface, nor while something is carried.
    Event<> OnJournal, OnSelectPlant;
    /// Not while the pointer is over the interface.
    Event<> OnNewPlant, OnNextRoom, OnFloorUp, OnFloorDown;
    Event<> OnPlantScrollRight, OnPlantScrollLeft, OnInfoPlant;
    Event<OnMouseScrollEventArgs> OnMouseScroll;
    Event<OnCameraMoveEventArgs> OnCameraMove;
    Event<OnCameraRotationEventArgs> OnCameraRotation;
    /// Not for a second finger.
    Event<> OnInteract;
    /// The gamepad's as it goes down, the mouse's as a right click ends; a right drag only turns the view.
    Event<> OnInteractAlternate;
    Event<> OnSpace;

    int GetTouchesCount() const;
    /// The pointer is over any interface element, and no finger is panning the camera.
    bool IsInteractingWithUI() const;
    /// The same, over an element that answers the pointer, such as a button or a list; not over a card that only
    /// shows something.
    bool IsOverInterfaceControl() const;
    /// The pointer is over an interface element on one of these layers.
    bool IsPointerOver(engine::LayerMask interfaceLayers) const;
    /// Of the device used last, kept within the screen; z is 0.
    Vec3 GetPointerPosition() const;
    Vec3 GetPointerDelta() const;
    /// The point on the ground under the pointer, or the last one found. `selectedTransform` is the surface that the
    /// pointer is on, if any; the point then lies straight below it.
    Vec3 GetSelectedMapPosition(Ref<Entity>& selectedTransform);
    /// The grid object under the pointer, or the last one found.
    Ref<PlacedObject> GetSelectedObject();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Raises `event` whenever the action is performed and `isAllowed` agrees, and then gives the feedback.
    void Forward(engine::InputAction& action, Event<>& event, std::function<bool()> isAllowed,
                 void (*feedback)() = nullptr);
    /// Raises OnInteractAlternate for a right click once the button is let go, unless it has become a drag.
    void FinishRightClick();
    /// Nothing lies over the room, or a dialogue still hears the player.
    bool IsPlayingOrTalking() const;
    void PollCameraActions();
    void PollMouseDrags();
    void PollTouches();
    engine::Ray PointerRay() const;

    PlayerInputActions playerInputActions;
    TouchGestures gestures;
    FloorGrab mouseGrab;
    Vec3 lastPosition{0};
    Ref<PlacedObject> lastSelectedObject;
    float dragHoldTime = 0;
    float rotateHoldTime = 0;
    /// A button or finger that came down on the interface belongs to it until it lifts, and never moves the camera.
    bool dragFromInterface = false;
    std::optional<bool> touchFromInterface;
    /// Where the mouse's right button went down, until it is let go or the mouse drags.
    std::optional<Vec2> rightClickFrom;
};

} // namespace game
