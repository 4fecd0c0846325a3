#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

/// A scene's time of day. The defaults are a bright, warm afternoon.
struct Lighting {
    Vec3 sunDirection{0.42F, -0.76F, 0.5F}; ///< The way the light travels; any length.
    Color sunColor = Color::Hex(0xffefd2);
    float sunIntensity = 0.56F;

    Color skyColor = Color::Hex(0xf6f2ff);    ///< The ambient light on what faces up.
    Color groundColor = Color::Hex(0xf8e4cc); ///< The ambient light on what faces down.
    float ambientIntensity = 0.78F;

    Color background = Color::Hex(0xf6dcc2);
    /// When set, the background catches the sun's shadows as if it were a level floor at this height.
    std::optional<float> groundHeight;

    friend bool operator==(const Lighting&, const Lighting&) = default;
};

} // namespace engine
