#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Entity.h"

/// The handful of engine names that nearly every file of the game needs. All others keep their `engine::`.
namespace game {

using engine::Entity;
using engine::Event;
using engine::Quat;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

} // namespace game
