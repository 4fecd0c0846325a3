#pragma once

#include "engine/core/Object.h"

namespace game {

/// What AllServices can hold: a plain object that is made at start-up and lasts as long as the game.
class IService : public engine::Object {};

} // namespace game
