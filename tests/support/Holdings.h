#pragma once

#include "engine/core/Object.h"
#include "game/foundation/save/PlayerProgress.h"

namespace support {

/// What the player has in a story room or the add-on chapter, to be held against what they had a moment earlier.
class Holdings {
public:
    /// As the record has it. `level` is one of `progress`'s; `scene` names its room, whose file holds the prizes.
    Holdings(const game::PlayerProgress& progress, const game::LevelProgress& level, const std::string& scene);
    /// As a save of the running room would have it now, with what the choice window shows.
    static Holdings InRoom();

    /// Says what has been lost or made from nothing since `earlier`, or paid for wrongly; empty if all is accounted
    /// for. Coins come only from prizes and thresholds, and go only for a pair of cards, a reroll or a skin.
    std::string Unexplained(const Holdings& earlier) const;

private:
    /// What the choice window asks for, as far as the player can see it.
    struct Choice {
        bool shown = false;
        std::vector<engine::ObjectId> cards;
        /// The selected pair's skins and their price, as the plant files have it, once two are selected.
        std::vector<std::string> pairSkins;
        int pairPrice = 0;
        int rerollCost = 0;
    };

    /// The coins that the change since `earlier` should have cost, less those it has paid, but for a threshold's.
    int Charged(const Holdings& earlier) const;

    /// Placed, carried, on the panel, or still a choice: each is only ever turned into another.
    int plants;
    /// Placed, carried or on the panel.
    int pantry;
    int coins;
    int threshold;
    int score;
    int tasksDone;
    /// The prizes of the tasks done.
    int prizes;
    std::vector<std::string> skins;
    Choice choice;
};

} // namespace support
