#pragma once

#include <vector>

namespace game {

struct ObjectSO;

/// A level's goal and the plants it offers.
struct LevelSettingsSO {
    struct ObjectOnLevel {
        const ObjectSO* objectSO = nullptr;
        int maxQuantity = 1;
        int scoreToUnlock = 0;
    };

    int scoreMax = 0;
    std::vector<ObjectOnLevel> objectsOnLevel; ///< By ascending unlock score.
};

} // namespace game
