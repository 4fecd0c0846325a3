#pragma once

#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/input/InputManager.h"

namespace support {

/// An input manager that is not paused, and a camera on its rig that looks along +z and down at the origin.
struct CameraRig {
    static constexpr float kStartYaw = 180;

    explicit CameraRig(engine::Entity& parent);

    game::InputManager& input;
    game::CameraMovement& movement;
};

} // namespace support
