#pragma once

#include "game/foundation/save/ProgressRecords.h"

#include <vector>

namespace game {

/// What stands in one creative room.
struct CreativeModeProgress {
    CreativeModeProgress() = default;
    /// The room as it is first opened.
    explicit CreativeModeProgress(int level) { InitializeLevelData(level); }

    std::vector<InfoForPlantConstructor> infoForPlants;
    std::vector<MovableItems> movableItems;

    /// Appends the preset layout of creative level 0 to 11; nothing for any other number.
    void InitializeLevelData(int level);

    bool operator==(const CreativeModeProgress&) const = default;
};

} // namespace game
