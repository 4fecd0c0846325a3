#pragma once

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "game/foundation/assets/growth/Organ.h"

namespace game {

/// One painted blade in its own space, with `ground` as the colour under its patterns. To be drawn two-sided.
engine::Mesh MakeBladeMesh(const Blade& blade, float length, engine::Color ground, engine::Random& random);

} // namespace game
