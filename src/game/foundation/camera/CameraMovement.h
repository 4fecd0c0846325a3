#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/CameraSettingsSO.h"
#include "game/foundation/input/PlayerInputActions.h"

namespace game {

class FollowCamera;

/// On the rig that the camera follows: pans it over the floor, turns it and zooms, within the room's limits.
class CameraMovement final : public engine::Component {
public:
    static inline Ref<CameraMovement> Instance;

    Ref<FollowCamera> virtualCamera;
    CameraSettingsSO cameraSettings;
    /// What the lens moves toward, in degrees; every room starts here.
    float targetFieldOfView = 20;
    bool useEdgeScrolling = false;
    /// With the right mouse button.
    bool useDragPan = false;
    bool useRotateDragPan = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Along the world's x and z.
    void Move(Vec2 distance);
    void Turn(float degrees);
    void Zoom(float amount);
    void EdgeScroll();
    void DragPan();
    void DragTurn();

    /// How far the mouse has moved with the right button held since this was last asked.
    Vec2 TakeDrag();
    void ShiftWithinLimits(Vec3 offset);
    void TurnWithinLimits(float degrees);

    PlayerInputActions inputActions;
    Vec3 followOffset{0};
    bool dragPanMoveActive = false;
    Vec2 lastPointerPosition{0};
};

} // namespace game
