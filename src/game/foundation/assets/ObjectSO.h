#pragma once

#include "game/foundation/assets/Humidity.h"
#include "game/foundation/assets/PlantName.h"
#include "game/foundation/assets/PlantSize.h"
#include "game/foundation/assets/Sunlight.h"
#include "game/foundation/assets/Variant.h"

#include <string>
#include <vector>

namespace game {

/// One kind of plant. Without skins, its own GUID, size, model, pictures and price stand in for a skin's.
struct ObjectSO {
    PlantName objectName = PlantName::Aglaonema;
    std::string objectNameLocalization; ///< The translation key of its name.
    std::string plantTipLocalization;   ///< Optional. The journal builds its tips from the friends and enemies.
    int ID = 0;
    std::string GUID;
    engine::Int2 size{2}; ///< The footprint in cells: 2, 3 or 4 each way.
    ModelTemplate modelTemplate;
    std::vector<Variant> variantsList;
    engine::Sprite sprite;
    engine::Sprite journalSprite;
    int score = 0;
    int price = 0;
    Sunlight sunlight = Sunlight::Low;
    Humidity humidity = Humidity::Low;
    int addPoints = 0; ///< For each friend nearby.
    std::vector<PlantName> friendPlant;
    PlantSize friendSize = PlantSize::None; ///< Neighbours of this size are friends too.
    int deductPoints = 0;                   ///< For each enemy nearby.
    std::vector<PlantName> enemyPlant;
    PlantSize enemySize = PlantSize::None;

    /// For authoring: appends a blank skin with a new random GUID.
    void AddVariant();
};

} // namespace game
