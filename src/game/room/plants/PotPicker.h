#pragma once

#include <vector>

namespace game {

/// Draws from one list of pots, and repeats none within the next three draws.
class PotPicker {
public:
    /// An index into a list of that length. A list too short for the rule repeats the pot used longest ago.
    int Next(int potCount);

private:
    std::vector<int> used; ///< Oldest first.
};

} // namespace game
