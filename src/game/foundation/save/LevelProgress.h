#pragma once

#include "game/foundation/save/OrderedMap.h"
#include "game/foundation/save/ProgressRecords.h"

namespace game {

/// What is kept of the story level in play. The add-on chapter has a second set, so that the two can be played by
/// turns.
struct LevelProgress {
    std::vector<InfoForPlantConstructor> infoForPlants;
    std::vector<InfoForObjectsOnLevel> infoForObjects;
    std::vector<MovableItems> movableItems;
    std::vector<std::string> RemovedTrash;
    /// The GUIDs of the plants that wait on the panel, in its order.
    std::vector<std::string> PlantsOnButton_new;
    int Score = 0;
    /// The score bar's current threshold.
    int MaxScore = 0;
    /// Plant choices granted and not yet made.
    int PlantButtonCounter = 0;
    /// Thresholds passed.
    int BalanceScoreCounter = 0;
    bool IsSpawnButtonVisible = false;
    std::vector<bool> TasksOnLevel;
    /// For each box, how many items have been taken out of it.
    OrderedMap<std::string, int> BoxesOnLevel;

    /// An untouched level, with one plant choice waiting.
    void StartAfresh() { *this = {.PlantButtonCounter = 1, .IsSpawnButtonVisible = true}; }

    bool operator==(const LevelProgress&) const = default;
};

struct DLC_Progress : LevelProgress {
    DLC_Progress() { StartAfresh(); }
};

} // namespace game
