#pragma once

namespace game {

enum class PlantRareLevel { Common, Uncommon, Rare };

} // namespace game
