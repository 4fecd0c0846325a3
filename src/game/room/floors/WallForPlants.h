#pragma once

#include "engine/core/Ray.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// The side of the room that a wall is on: north is +z, east +x.
enum class WorldOrientation { West, North, East, South };

/// A stretch of wall that plants hang on. Its Collider is a thin box that ends at the wall's face.
class WallForPlants final : public engine::Component {
public:
    /// From the face to a hung pot's pivot.
    static constexpr float kPotDepth = 0.7F;

    explicit WallForPlants(WorldOrientation wallOrientation) : wallOrientation(wallOrientation) {}

    /// The wall that a pot with its foot at this point hangs on, or null.
    static const WallForPlants* Holding(Vec3 foot);

    /// The ray comes from the room's side.
    bool Faces(const engine::Ray& ray) const;
    /// The nearest place for a pot's foot: clear of the ends, and at least one unit below the top.
    Vec3 HangingPoint(Vec3 near) const;
    /// With its back to the wall.
    Quat PotRotation() const;

private:
    Vec3 IntoRoom() const;

    WorldOrientation wallOrientation;
};

} // namespace game
