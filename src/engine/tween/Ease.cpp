/*
 * Turns the elapsed fraction of a motion into its eased progress through the matching GLM
 * function.
 */
#include "engine/tween/Ease.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float t)
{
    // GLM's easing functions assert an argument from 0 to 1, so everything outside is pinned to
    // the exact ends first.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::OutExpo: return glm::exponentialEaseOut(t);
    // In between, the Back curves leave the range from 0 to 1, so blends must bear overshooting.
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    }
    return t;
}

} // namespace engine
