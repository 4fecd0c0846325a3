#pragma once

#include "engine/core/Ray.h"
#include "game/foundation/EngineNames.h"

#include <optional>

namespace game {

class WallForPlants;

/// Where a carried thing would stand for the pointer.
struct CarryTarget {
    /// The first surface along the ray that is not the thing's own; for a plant that can hang, or a wall; the top
    /// of a trash can; and the top of a packed box, so that nothing sinks out of sight in it; before the side of a wall
    /// or a fixed piece of furniture, the surface below. Only what the player sees counts. Failing those, a point in
    /// the air. Nothing when the last target should stay.
    static std::optional<CarryTarget> Find(const engine::Ray& ray, const Entity& carried);

    Vec3 foot;
    const WallForPlants* wall = nullptr;
    /// Off the room, in the air, where the pointer meets no surface.
    bool aloft = false;
};

} // namespace game
