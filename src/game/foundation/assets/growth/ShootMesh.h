#pragma once

#include "engine/render/Mesh.h"
#include "game/foundation/assets/growth/ShootPath.h"

namespace game {

/// The skin of a shoot around its path, with its ribs, nodes and spines, in the plant's space.
engine::Mesh MakeShootMesh(const Shoot& shoot, const ShootPath& path, engine::Color color);

} // namespace game
