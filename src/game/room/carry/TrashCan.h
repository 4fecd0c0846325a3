#pragma once

#include "game/room/carry/MovableItem.h"

namespace game {

/// A can that can be carried. The TrashCanUI beside it takes the trash.
class TrashCan final : public MovableItem {};

} // namespace game
