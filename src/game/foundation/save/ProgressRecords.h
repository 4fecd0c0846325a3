#pragma once

#include "engine/core/Math.h"

#include <string>

namespace game {

/// One placed plant.
struct InfoForPlantConstructor {
    float worldPositionX = 0;
    float worldPositionY = 0;
    float worldPositionZ = 0;
    float rotation = 0; ///< Degrees about the vertical axis.
    int objectSOID = -1;
    engine::Int2 size{0};
    bool hasVariant = false;
    int variantIndex = 0;
    int score = 0;
    int floorPotIndex = 0;
    int wallPotIndex = 0;
    int levelNumber = 0;  ///< Creative mode only: the catalogue that it came from.
    std::string itemGUID; ///< Its skin.

    bool operator==(const InfoForPlantConstructor&) const = default;
};

/// One entry of the level's plant list.
struct InfoForObjectsOnLevel {
    int ID = 0;
    bool isUnlocked = false;
    int quantity = 0;
    bool isSpawned = false;

    bool operator==(const InfoForObjectsOnLevel&) const = default;
};

/// One carriable object of a room, or one creative item.
struct MovableItems {
    std::string ID; ///< The three coordinates of its starting position, run together.
    float worldPositionX = 0;
    float worldPositionY = 0;
    float worldPositionZ = 0;
    float rotation = 0;         ///< Degrees about the vertical axis.
    bool isWorkingItem = false; ///< It has a switch.
    bool isWorking = false;
    bool secondProjectorOn = false;
    int levelNumber = 0; ///< With ItemGUID, a creative item's place in the catalogue.
    std::string ItemGUID;

    bool operator==(const MovableItems&) const = default;
};

} // namespace game
