#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Keeps its entity turned toward, or away from, the main camera.
class LookAtCamera final : public engine::Component {
public:
    enum class Mode { LookAt, LookAtInverted, CameraForward, CameraForwardInverted };

    explicit LookAtCamera(Mode mode) : mode(mode) {}

private:
    void OnLateUpdate() override;

    Mode mode;
};

} // namespace game
