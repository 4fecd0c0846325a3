#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Json.h"

#include <vector>

namespace game {

/// Where something stands, and its turn about the vertical axis.
struct Spot {
    engine::Vec3 position;
    float yaw = 0;
};

/// The member "at": [x, y, z], [x, y, z, yaw], or a list of those. `origin` is added to each.
std::vector<Spot> ReadSpots(const engine::Json& json, engine::Vec3 origin);
/// The members "at", the middle of a box's foot, and "size".
engine::Bounds ReadBox(const engine::Json& json, engine::Vec3 origin);

/// Of sunlight or humidity.
template <typename Level>
Level ReadLevel(const engine::Json& json)
{
    return json.AsOneOf<Level>({{"Low", Level::Low}, {"Middle", Level::Middle}, {"High", Level::High}});
}

} // namespace game
