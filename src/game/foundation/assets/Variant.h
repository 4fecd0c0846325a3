#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/assets/ModelTemplate.h"
#include "game/foundation/assets/PlantRareLevel.h"

#include <string>

namespace game {

/// One skin of a plant.
struct Variant {
    std::string GUID;
    engine::Int2 size{0};        ///< Takes the place of the plant's footprint.
    ModelTemplate modelTemplate; ///< Without a pot; the origin is at the soil.
    engine::Sprite variantSprite;
    engine::Sprite variantSpriteBW;
    int price = 0;
    PlantRareLevel rareLevel = PlantRareLevel::Common;
    bool isStartingSkin = false;
};

} // namespace game
