#pragma once

namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, OutQuad, InCubic, OutCubic, OutExpo, InBack, OutBack };

/// How far a motion has come when the fraction `t` (0 to 1) of its time has passed.
float Eased(Ease ease, float t);

} // namespace engine
