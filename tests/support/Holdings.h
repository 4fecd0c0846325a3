#pragma once

#include "game/foundation/save/PlayerProgress.h"

namespace support {

/// What the player has in a story room or the add-on chapter, to be held against what they had a moment earlier.
class Holdings {
public:
    /// As the record has it. `level` is one of `progress`'s.
    Holdings(const game::PlayerProgress& progress, const game::LevelProgress& level);
    /// As a save of the running room would have it now.
    static Holdings InRoom();

    /// Says what has been lost or made from nothing since `earlier`; empty if all is accounted for.
    std::string Unexplained(const Holdings& earlier) const;

private:
    /// Placed, carried, on the panel, or still a choice: each is only ever turned into another.
    int plants;
    /// In the purse or spent.
    int coins;
    int threshold;
    int score;
    int tasksDone;
};

} // namespace support
