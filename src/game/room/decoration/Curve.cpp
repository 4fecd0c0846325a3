/*
 * Finds the two keys on either side of x and eases between their heights.
 */
#include "game/room/decoration/Curve.h"

#include <algorithm>

namespace game {

float Curve::Evaluate(float x) const
{
    if (keys.empty())
        return 0;
    // With keys in rising order, the strict test puts x at or after the previous key and before
    // this one, so the span eased over below is never zero.
    const auto next = std::ranges::find_if(keys, [x](engine::Vec2 key) { return key.x > x; });
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().y : keys.back().y;
    return glm::mix(next[-1].y, next->y, glm::smoothstep(next[-1].x, next->x, x));
}

} // namespace game
