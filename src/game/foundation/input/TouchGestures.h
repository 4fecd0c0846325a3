#pragma once

#include "game/foundation/EngineNames.h"

#include <optional>

namespace game {

/// What the fingers on the screen ask of the camera: one pans, two pinch or twist.
class TouchGestures {
public:
    /// At most one is set.
    struct Request {
        std::optional<Vec2> pan;   ///< Along the world's x and z.
        std::optional<float> zoom; ///< Positive when the fingers part.
        std::optional<float> turn; ///< Degrees.
    };

    /// Once a frame.
    Request Read(bool mayPan);
    bool IsPanning() const { return groundDown.has_value(); }

private:
    /// Whichever of pinch and twist has gone further so far is the gesture.
    struct TwoFingers {
        Vec2 spanDown;
        float angleMax = 0;
        float pinchMax = 0;
    };

    Request Pan(Vec2 finger);
    Request PinchOrTwist(Vec2 span, Vec2 previousSpan);

    /// The point at the rig's height that the panning finger first touched.
    std::optional<Vec3> groundDown;
    std::optional<TwoFingers> twoFingers;
};

} // namespace game
