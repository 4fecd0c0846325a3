#pragma once

#include "game/foundation/EngineNames.h"

#include <optional>

namespace game {

/// A hidden note over a button that is not ready yet. It fades in, drifts upward and fades away.
class RisingNote final : public engine::Component {
public:
    /// From the beginning, even if it is showing.
    void Play();

private:
    std::optional<Vec3> restingPlace;
};

/// As in "42 / 60".
std::string OutOf(int score, int goal);

} // namespace game
