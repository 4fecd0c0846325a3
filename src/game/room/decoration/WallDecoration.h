#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "game/foundation/EngineNames.h"

#include <vector>

namespace game {

/// The pictures, maps and clocks on a floor's walls, which the room's shell draws as part of itself: where each of them
/// is, so that the carry handles keep off them as they keep off the things that stand in the room.
class WallDecoration final : public engine::Component {
public:
    /// In the world.
    std::vector<engine::Bounds> pieces;

    /// Every piece of the floors that show, within `area`.
    static std::vector<engine::Bounds> Within(const engine::Bounds& area);

private:
    void OnCreate() override;

    static inline std::vector<Ref<WallDecoration>> all;
};

} // namespace game
