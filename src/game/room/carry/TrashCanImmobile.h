#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A can that stays where it is. The TrashCanUI beside it takes the trash.
class TrashCanImmobile final : public engine::Component {};

} // namespace game
