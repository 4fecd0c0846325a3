#pragma once

namespace game {

/// What a carried item is to the pets.
enum class MovingItemType { Null, Misc, Bed, CatBowl, ScratchPost };

} // namespace game
