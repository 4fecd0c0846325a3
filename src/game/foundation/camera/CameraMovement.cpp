#include "game/foundation/camera/CameraMovement.h"

#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/FollowCamera.h"
#include "game/foundation/input/InputGates.h"
#include "game/foundation/input/InputManager.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using engine::Devices;
using engine::Key;
using engine::Time;

constexpr float kMoveSpeed = 20;
constexpr float kZoomRate = 4;
constexpr float kDegreesPerZoom = 4;
constexpr float kEdgePixels = 20;
constexpr float kEdgeSpeed = 4;
constexpr float kDragPanFactor = 0.1F * 0.5F;
constexpr float kDragTurnFactor = -0.025F;
/// Seconds: enough to round off the start and the end of a move, too little to feel as lag.
constexpr float kDamping = 0.07F;

bool IsOverInterface()
{
    return InputManager::Instance->IsPointerOver(Layers::kUI);
}

bool MayZoom(engine::LayerMask blockingLayers)
{
    const InputManager& input = *InputManager::Instance;
    return !InputGates::IsCarrying() && !input.gamePause && !input.IsPointerOver(blockingLayers);
}

/// -1 near the lower edge, 1 near the upper one.
float EdgePush(float position, int length)
{
    return position > float(length) - kEdgePixels ? 1 : position < kEdgePixels ? -1 : 0;
}

} // namespace

void CameraMovement::OnCreate()
{
    Instance = this;
    followOffset = virtualCamera->followOffset;
}

void CameraMovement::OnStart()
{
    InputManager& input = *InputManager::Instance;
    input.OnCameraMove.Subscribe(this, [this](InputManager::OnCameraMoveEventArgs args) {
        // A drag that began on the room goes on over the interface, as it keeps hold of the floor.
        if (args.isDistance)
            ShiftWithinLimits(Vec3(args.inputVector.x, 0, args.inputVector.y));
        else
            Move(args.inputVector * Time::Delta() * kMoveSpeed);
    });
    input.OnCameraRotation.Subscribe(
        this, [this](InputManager::OnCameraRotationEventArgs args) { Turn(-args.rotationVector.x); });
    input.OnMouseScroll.Subscribe(this, [this](InputManager::OnMouseScrollEventArgs args) {
        if (MayZoom(Layers::kUI))
            Zoom(args.mouseScrollDeltaY);
    });
    inputActions.Camera.Zoom.Enable();
}

void CameraMovement::OnUpdate()
{
    // A finger's pan steers by what the camera sees, and would swing to and fro behind a camera that trails.
    virtualCamera->damping = Devices::Get().Fingers().empty() ? kDamping : 0;

    if (useEdgeScrolling && !InputGates::IsMainMenuActive())
        EdgeScroll();
    if (useDragPan && !InputGates::IsMainMenuActive())
        DragPan();
    if (useRotateDragPan && !InputGates::IsCarrying())
        DragTurn();
    // Without input too: the zoom step is also what eases the lens toward its target.
    if (MayZoom({Layers::kUI, Layers::kSpecialMouseScrollUI}))
        Zoom(engine::NormalizedOrZero(inputActions.Camera.Zoom.Value()).y);
}

void CameraMovement::Move(Vec2 distance)
{
    if (!IsOverInterface())
        ShiftWithinLimits(Vec3(distance.x, 0, distance.y));
}

void CameraMovement::Turn(float degrees)
{
    if (!IsOverInterface())
        TurnWithinLimits(degrees);
}

void CameraMovement::Zoom(float amount)
{
    const CameraSettingsSO& limits = cameraSettings;
    followOffset.y = std::clamp(followOffset.y - amount, limits.followOffsetMinY, limits.followOffsetMaxY);
    targetFieldOfView =
        std::clamp(targetFieldOfView - amount * kDegreesPerZoom, limits.fieldOfViewMin, limits.fieldOfViewMax);

    const float share = engine::Clamp01(Time::Delta() * kZoomRate);
    auto& lens = virtualCamera->entity().Get<engine::Camera>();
    virtualCamera->followOffset += (followOffset - virtualCamera->followOffset) * share;
    lens.fieldOfView += (targetFieldOfView - lens.fieldOfView) * share;
}

void CameraMovement::EdgeScroll()
{
    const Vec3 pointer = InputManager::Instance->GetPointerPosition();
    const Vec3 direction = entity().Right() * EdgePush(pointer.x, engine::Screen::Width()) +
                           entity().Forward() * EdgePush(pointer.y, engine::Screen::Height());
    ShiftWithinLimits(direction * kEdgeSpeed * Time::Delta());
}

void CameraMovement::DragPan()
{
    const Vec2 drag = TakeDrag() * kDragPanFactor * Time::Delta();
    entity().SetPosition(entity().Position() + entity().Right() * drag.x + entity().Forward() * drag.y);
}

void CameraMovement::DragTurn()
{
    const Vec2 drag = TakeDrag();
    if (dragPanMoveActive && entity().Up().y >= 0)
        TurnWithinLimits(glm::dot(drag, Vec2(engine::Camera::Main->entity().Right())) * kDragTurnFactor);
}

Vec2 CameraMovement::TakeDrag()
{
    const Devices& devices = Devices::Get();
    if (devices.WentDown(Key::MouseRight)) {
        dragPanMoveActive = true;
        lastPointerPosition = InputManager::Instance->GetPointerPosition();
    }
    // Not only in the frame of the release, which goes unseen while the menu is open or something is carried.
    if (!devices.IsHeld(Key::MouseRight))
        dragPanMoveActive = false;
    if (!dragPanMoveActive)
        return Vec2(0);
    return devices.MousePosition() - std::exchange(lastPointerPosition, devices.MousePosition());
}

void CameraMovement::ShiftWithinLimits(Vec3 offset)
{
    Vec3 position = entity().Position();
    position.x = std::clamp(position.x + offset.x, cameraSettings.xMin, cameraSettings.xMax);
    position.z = std::clamp(position.z + offset.z, cameraSettings.zMin, cameraSettings.zMax);
    entity().SetPosition(position);
}

void CameraMovement::TurnWithinLimits(float degrees)
{
    // Clamped before it wraps, so that a fast drag past 0 or 360 stops at the near limit, not the far one.
    const float yaw = std::clamp(entity().Euler().y + degrees, cameraSettings.minRotation, cameraSettings.maxRotation);
    entity().SetEuler({0, yaw, 0});
}

} // namespace game
