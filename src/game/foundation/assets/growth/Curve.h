#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// Evenly spaced values with a smooth line through them. One value is a constant, two are a straight ramp.
template <typename T>
struct Curve {
    std::vector<T> values; ///< Never empty.

    /// `t` runs from 0 at the first value to 1 at the last.
    T At(float t) const
    {
        const int last = static_cast<int>(values.size()) - 1;
        if (last == 0)
            return values[0];
        const float place = std::clamp(t, 0.0F, 1.0F) * static_cast<float>(last);
        const int i = std::min(static_cast<int>(place), last - 1);
        const float u = place - static_cast<float>(i);
        const T step = values[i + 1] - values[i];
        const T slopeIn = i > 0 ? (values[i + 1] - values[i - 1]) * 0.5F : step;
        const T slopeOut = i + 1 < last ? (values[i + 2] - values[i]) * 0.5F : step;
        return values[i] + step * u + ((slopeIn - step) * (1 - u) - (slopeOut - step) * u) * (u * (1 - u));
    }
};

} // namespace game
