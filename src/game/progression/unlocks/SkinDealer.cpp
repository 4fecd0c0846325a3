/*
 * Picks a skin's rarity by its card's place in the deal, and its index at random among the plant's
 * skins of that rarity. Later cards roll against two chances, which CalculateNewChances raises or
 * resets between deals. The recent list is separate: callers must ask IsRecent themselves, as no
 * draw here consults it.
 */
#include "game/progression/unlocks/SkinDealer.h"

#include "engine/core/Dice.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr int kUncommonCard = 2;
constexpr int kChanceStep = 5;
constexpr std::size_t kMaxRecentItems = 6;

std::optional<int> GetVariantWithRarity(const ObjectSO& plant, PlantRareLevel rarity)
{
    std::vector<int> matches;
    for (int index = 0; index < std::ssize(plant.variantsList); ++index)
        if (plant.variantsList[index].rareLevel == rarity)
            matches.push_back(index);
    if (matches.empty())
        return std::nullopt;
    return engine::Dice::Get().Pick(matches);
}

} // namespace

std::optional<int> SkinDealer::GetSkinByCardNumber(const ObjectSO& plant, int cardNumber)
{
    // Places 0 and 1 give a common skin, 2 an uncommon one, and from 3 on luck decides.
    if (cardNumber < 0)
        return std::nullopt;
    if (cardNumber > kUncommonCard)
        return GetSkinByRarityChance(plant);
    return GetVariantWithRarity(plant, cardNumber == kUncommonCard ? PlantRareLevel::Uncommon : PlantRareLevel::Common);
}

void SkinDealer::CalculateNewChances()
{
    // Reads and clears the flag in one step. Rare goes 10, 15, 20 while it stays away, then back
    // to 10.
    for (Luck* luck : {&rare, &uncommon})
        luck->chance = std::exchange(luck->cameUp, false) ? luck->defaultChance : luck->chance + kChanceStep;
}

bool SkinDealer::IsRecent(const std::string& skinGUID) const
{
    return std::ranges::count(recentPlants, skinGUID) > 0;
}

void SkinDealer::Remember(const std::string& skinGUID)
{
    // Holds six entries, and a repeated GUID takes up a further one.
    if (recentPlants.size() == kMaxRecentItems)
        recentPlants.pop_front();
    recentPlants.push_back(skinGUID);
}

std::optional<int> SkinDealer::GetSkinByRarityChance(const ObjectSO& plant)
{
    // One roll serves both chances. At 10 and 15, a roll of 12 misses rare and gives uncommon; a
    // roll of 8 gives uncommon just when the plant has no rare skin.
    const int roll = engine::Dice::Get().Range(0, 100);
    for (const auto& [luck, rarity] :
         {std::pair(&rare, PlantRareLevel::Rare), std::pair(&uncommon, PlantRareLevel::Uncommon)}) {
        if (const auto skin = roll <= luck->chance ? GetVariantWithRarity(plant, rarity) : std::nullopt) {
            luck->cameUp = true;
            return skin;
        }
    }
    return GetVariantWithRarity(plant, PlantRareLevel::Common);
}

} // namespace game
