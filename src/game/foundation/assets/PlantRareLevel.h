#pragma once

namespace game {

enum class PlantRareLevel { Common, Uncommon, Rare };

/// The points that a skin adds to its plant's score.
constexpr int RarityBonus(PlantRareLevel rarity)
{
    return rarity == PlantRareLevel::Rare ? 10 : rarity == PlantRareLevel::Uncommon ? 5 : 0;
}

} // namespace game
