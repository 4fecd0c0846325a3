#pragma once

#include "game/foundation/assets/ObjectSO.h"

#include <deque>
#include <optional>

namespace game {

/// The luck of the cards: which rarity each place in a deal gets, and which skins have come up too lately to come
/// again. It starts afresh in every room.
class SkinDealer {
public:
    /// The index of a skin of the rarity that this place in the deal asks for; nothing if the plant has none.
    std::optional<int> GetSkinByCardNumber(const ObjectSO& plant, int cardNumber);
    /// A rarity that has not come up since the last call becomes likelier; one that has falls back.
    void CalculateNewChances();

    bool IsRecent(const std::string& skinGUID) const;
    void Remember(const std::string& skinGUID);

private:
    /// Comes up on a roll of 0 to 99 that is at most `chance`.
    struct Luck {
        explicit Luck(int defaultChance) : defaultChance(defaultChance), chance(defaultChance) {}

        int defaultChance;
        int chance;
        bool cameUp = false;
    };

    std::optional<int> GetSkinByRarityChance(const ObjectSO& plant);

    Luck rare{10};
    Luck uncommon{15};
    std::deque<std::string> recentPlants;
};

} // namespace game
